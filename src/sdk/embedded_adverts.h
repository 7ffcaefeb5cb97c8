#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sdk/adverts.h"

namespace Sdk {

class AdCard;

/// How the adverts of a format go when nobody touches them.
enum class AdOutcome {
    Finish,  ///< They run to their end.
    Close,   ///< They are closed early.
    Fail,    ///< They load, and fail to display.
    None,    ///< There are none to be had.
};

/// Shows the game's own cards, from "Prefabs/Adverts/", and suspends the game under a full-screen one. It is a
/// `Subsystem`.
class EmbeddedAdverts : public IAdverts, public Referable {
public:
    EmbeddedAdverts();

    void Initialize(const std::string& sdkKey, Callback done) override;
    AdCallbacks& Callbacks(AdFormat format) override { return SlotOf(format).callbacks; }
    void Load(AdFormat format, const std::string& unitID) override;
    bool IsReady(AdFormat format, const std::string& unitID) const override;
    void Show(AdFormat format, const std::string& unitID, const std::string& placement) override;

    void CreateBanner(const std::string& unitID, BannerPosition position) override;
    void SetBannerBackgroundColor(Color color) override;
    void ShowBanner() override;
    void HideBanner() override;

    /// For tests and the driver. When adverts are to be had again, a load that failed for want of them is made good.
    void SetOutcome(AdFormat format, AdOutcome outcome);
    /// The format of the full-screen card that is up.
    std::optional<AdFormat> OnShow() const { return showing ? std::optional{showing->format} : std::nullopt; }

private:
    enum class Stock { Empty, Loading, Loaded, LoadFailed };

    struct Slot {
        AdCallbacks callbacks;
        AdInfo advert;
        Stock stock = Stock::Empty;
        AdOutcome outcome = AdOutcome::Finish;
        Ref<AdCard> card;
    };
    struct Showing {
        AdFormat format;
        double since;
        bool closeAsked = false;
    };
    struct Job {
        long queuedInFrame;
        double due;
        Callback run;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
    AdCard& CardOf(AdFormat format);
    /// On a later frame, once that much real time has passed.
    void Later(float seconds, Callback run);
    void Update();
    void FinishLoad(AdFormat format, bool filled);
    void Display(AdFormat format, bool wasReady);
    void RunCard();
    void RefreshBanner();

    std::array<Slot, 4> slots;
    std::vector<Job> jobs;
    std::optional<Showing> showing;
    bool isBannerWanted = false;
};

}  // namespace Sdk
