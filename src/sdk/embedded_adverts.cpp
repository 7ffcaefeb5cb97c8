/*
 * Plays the part of an advert network with one slot per format and cards from the game's own
 * content. Requests queue jobs, which Update runs on a later frame before it advances the
 * full-screen card. Load leads to FinishLoad, and Show to Display, which suspends the game until
 * RunCard takes the card down. The banner skips Show and Display: RefreshBanner matches its card
 * to what was last asked for.
 */
#include "sdk/embedded_adverts.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "sdk/ad_card.h"

namespace Sdk {
namespace {

struct FormatRules {
    const char* name;
    float loadSeconds;
    // RunCard divides by this, so a format that goes through Show needs a value above zero.
    float showSeconds;
};

/// By `AdFormat`. The app-open card takes long enough to load for the game's title to be read before it.
constexpr FormatRules Formats[] = {
    {"Banner", 0.1f, 0}, {"Interstitial", 0.1f, 3}, {"Rewarded", 0.1f, 3}, {"AppOpen", 0.6f, 1}};
/// Long enough that a caller who retries at once does not spin.
constexpr float FailedLoadSeconds = 1;
constexpr float EarlyCloseSeconds = 0.3f;

// The table and the slots are both indexed by the enum's value, so a new format needs a row at its
// own position and one more slot.
const FormatRules& RulesOf(AdFormat format) { return Formats[static_cast<size_t>(format)]; }

}  // namespace

IAdverts& Adverts() { return Subsystem<EmbeddedAdverts>(); }

EmbeddedAdverts::EmbeddedAdverts() { Engine::Current().On(Phase::Services).Subscribe(this, &EmbeddedAdverts::Update); }

void EmbeddedAdverts::Initialize(const std::string& /*sdkKey*/, Callback done) {
    // Two frames, so that those who listen from their first frame on hear it.
    Later(0, [this, done] { Later(0, done); });
}

void EmbeddedAdverts::Load(AdFormat format, const std::string& unitID) {
    Slot& slot = SlotOf(format);
    // With the outcome None, IsReady is false even for a loaded slot, so such a slot goes through
    // loading again.
    if (slot.stock == Stock::Loading || IsReady(format, unitID)) return;
    slot.stock = Stock::Loading;
    slot.advert.networkName = "house";
    slot.advert.adFormat = RulesOf(format).name;
    slot.advert.adUnitIdentifier = unitID;
    // A load that starts with no adverts to be had takes the longer time and checks the outcome
    // again at its end, so it can still succeed. One that starts well is always filled, though
    // IsReady hides it if the outcome has become None.
    const bool failing = slot.outcome == AdOutcome::None;
    Later(failing ? FailedLoadSeconds : RulesOf(format).loadSeconds,
          [this, format, failing] { FinishLoad(format, !failing || SlotOf(format).outcome != AdOutcome::None); });
}

void EmbeddedAdverts::FinishLoad(AdFormat format, bool filled) {
    Slot& slot = SlotOf(format);
    slot.stock = filled ? Stock::Loaded : Stock::LoadFailed;
    if (!filled) {
        slot.callbacks.OnLoadFailed.Raise(slot.advert, {AdErrorCode::NoFill, "No advert is available.", "house"});
        return;
    }
    // The banner is put up before OnLoaded is raised, so listeners already find it in its wanted
    // state.
    if (format == AdFormat::Banner) RefreshBanner();
    slot.callbacks.OnLoaded.Raise(slot.advert);
}

bool EmbeddedAdverts::IsReady(AdFormat format, const std::string& /*unitID*/) const {
    const Slot& slot = slots[static_cast<size_t>(format)];
    return slot.stock == Stock::Loaded && slot.outcome != AdOutcome::None;
}

void EmbeddedAdverts::Show(AdFormat format, const std::string& unitID, const std::string& placement) {
    // Readiness is settled and the stock used up at once, not when Display runs. A second Show in
    // the same frame therefore ends in NotReady.
    const bool ready = IsReady(format, unitID);
    if (ready) {
        SlotOf(format).stock = Stock::Empty;
        SlotOf(format).advert.placement = placement;
    }
    Later(0, [this, format, ready] { Display(format, ready); });
}

void EmbeddedAdverts::Display(AdFormat format, bool wasReady) {
    Slot& slot = SlotOf(format);
    const auto fail = [&slot](AdErrorCode code, const char* message) {
        slot.callbacks.OnDisplayFailed.Raise(slot.advert, {code, message});
    };
    if (!wasReady) return fail(AdErrorCode::NotReady, "The advert is not loaded.");
    // The stock was already used up in Show, so this failure and the next cost the loaded advert,
    // and a new Load is needed.
    if (showing) return fail(AdErrorCode::AlreadyShowing, "Another advert is on show.");
    if (slot.outcome == AdOutcome::Fail) return fail(AdErrorCode::DisplayFailed, "The advert failed to display.");

    // Set before the callbacks, so OnShow names this format while they run. Real time is used
    // because the game is suspended under the card.
    showing = Showing{format, Time::Real()};
    CardOf(format).Show();
    Engine::Current().SetSuspended(true);
    slot.callbacks.OnDisplayed.Raise(slot.advert);
    slot.callbacks.OnRevenuePaid.Raise(slot.advert);
}

void EmbeddedAdverts::RunCard() {
    const AdFormat format = showing->format;
    Slot& slot = SlotOf(format);
    const auto seconds = static_cast<float>(Time::Real() - showing->since);
    const float progress = seconds / RulesOf(format).showSeconds;
    CardOf(format).SetProgress(progress);

    // A close that was asked for counts as early even when the time has run out by this frame, and
    // so forfeits the reward. A Rewarded card runs 3 seconds; with the outcome Close it leaves
    // after 0.3.
    const bool leftEarly = showing->closeAsked || (slot.outcome == AdOutcome::Close && seconds >= EarlyCloseSeconds);
    if (progress < 1 && !leftEarly) return;
    // The reward is raised before OnHidden, so a listener there already knows whether it was
    // earned.
    if (format == AdFormat::Rewarded && !leftEarly) slot.callbacks.OnRewardReceived.Raise(slot.advert, {"reward", 1});
    showing.reset();
    CardOf(format).Hide();
    slot.callbacks.OnHidden.Raise(slot.advert);
    // A Show called from OnHidden is put off to a later frame, so this release cannot undo the
    // suspension of the next advert.
    Engine::Current().SetSuspended(false);
}

void EmbeddedAdverts::CreateBanner(const std::string& unitID, BannerPosition position) {
    // Dock goes through CardOf, which creates the card. RefreshBanner uses the slot's card
    // directly once the load is done, so the card has to exist by then.
    CardOf(AdFormat::Banner).Dock(position);
    Load(AdFormat::Banner, unitID);
}

void EmbeddedAdverts::SetBannerBackgroundColor(Color color) { CardOf(AdFormat::Banner).SetBackgroundColor(color); }

void EmbeddedAdverts::ShowBanner() {
    isBannerWanted = true;
    RefreshBanner();
}

void EmbeddedAdverts::HideBanner() {
    isBannerWanted = false;
    RefreshBanner();
}

void EmbeddedAdverts::RefreshBanner() {
    Slot& slot = SlotOf(AdFormat::Banner);
    // Nothing happens while the card is already as wanted, so revenue is reported once per
    // appearance and not once per ShowBanner call.
    if (slot.stock != Stock::Loaded || isBannerWanted == slot.card->Object().ActiveSelf()) return;
    if (!isBannerWanted) return slot.card->Hide();
    slot.card->Show();
    Later(0, [&slot] { slot.callbacks.OnRevenuePaid.Raise(slot.advert); });
}

void EmbeddedAdverts::SetOutcome(AdFormat format, AdOutcome outcome) {
    Slot& slot = SlotOf(format);
    slot.outcome = outcome;
    if (outcome != AdOutcome::None && slot.stock == Stock::LoadFailed) Load(format, slot.advert.adUnitIdentifier);
}

// The card is created on first use and then kept across scenes, hidden until shown. For a banner
// the path is "Prefabs/Adverts/Banner".
AdCard& EmbeddedAdverts::CardOf(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.card) return *slot.card;

    const std::string path = std::string{"Prefabs/Adverts/"} + RulesOf(format).name;
    const Template<AdCard> source = Resources::LoadTemplate<AdCard>(path);
    if (!source) throw ContentError({}, path, "the advert card is missing");
    AdCard& card = source.Instantiate();
    slot.card = &card;
    card.Object().MakePersistent();
    card.Hide();
    card.OnClick.Subscribe(this, [this, &slot] { Later(0, [&slot] { slot.callbacks.OnClicked.Raise(slot.advert); }); });
    // The click only leaves a note; RunCard acts on it in Update, where all endings take the same
    // path.
    card.OnClose.Subscribe(this, [this] {
        if (showing) showing->closeAsked = true;
    });
    return card;
}

void EmbeddedAdverts::Later(float seconds, Callback run) {
    jobs.push_back({Time::FrameCount(), Time::Real() + seconds, std::move(run)});
}

void EmbeddedAdverts::Update() {
    // A job queued with 0 seconds is due by time at once, so the frame check is what holds it back
    // until a later frame.
    const auto isDue = [](const Job& job) { return job.queuedInFrame < Time::FrameCount() && job.due <= Time::Real(); };
    for (auto job = jobs.begin(); (job = std::ranges::find_if(jobs, isDue)) != jobs.end();) {
        // The job is moved out and erased before it runs, because it may queue others and so
        // invalidate the iterator. The search then starts over from the beginning. Jobs queued
        // meanwhile carry this frame's number, so the loop ends.
        const Callback run = std::move(job->run);
        jobs.erase(job);
        Invoke(run);
    }
    if (showing) RunCard();
}

}  // namespace Sdk
