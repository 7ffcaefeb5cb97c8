#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/callers.h"
#include "framework/core/singleton.h"

class BaseData;
class Booster_VKT;
class ShopData_VKT;
class VehicleData_VKT;

/// Gives boosters for their time, and makes the game's own offers of them.
class BoosterManagerC_VKT : public LumoExtension::Singleton<BoosterManagerC_VKT> {
public:
    static void Describe(Fields<BoosterManagerC_VKT>& fields);

    /// Overlapping uses of one booster end with the first.
    void UseBooster(Booster_VKT& booster, const std::string& placement);
    bool IsBoosting(const Booster_VKT& booster) const;

    /// For a hazard that is about to kill: offers a shield if one is due. `finish` hears whether it was offered, at
    /// once or when the offer closes. While another offer is open, or the player is dead, `finish` is never called, and
    /// this answers false.
    bool CheckShowShield(std::function<void(bool)> finish);
    bool CanShowShield() const { return CanShowPopup() && !isAlreadyShowShield; }
    bool CanShowPopup() const;
    /// Offers flight to a player who is falling to their death, now and then.
    void FallHelp();

    /// `finish` runs when the offer closes, taken or not.
    void ShowGetBooster(Booster_VKT& booster, bool isShield, Callback finish = {});
    void ShowGetVehicle(VehicleData_VKT& vehicle, Callback success);
    void ShowGetSkin(const ShopData_VKT* /*skin*/) {}
    /// Once in a room.
    void ShowSkipGUI();

    /// The offer to a player on the move, for the time before interstitials begin.
    void OnPlayerMoving();
    bool CanShowBooster() const;
    /// None when there are none.
    Booster_VKT* GetUnuseBooster() const;

    int BlockCount = 0;  ///< The `BlockPopupArea_VKT`s that the player is in.
    /// True as the booster takes effect, false as it ends.
    static inline Event<Booster_VKT&, bool> OnUpdateBoosterState;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine IEUseBooster(Ref<Booster_VKT> booster);
    void ShowOffer(const BaseData& gift, int price, bool isShield, Callback success, Callback finish);
    void RearmFallHelp();

    std::vector<Ref<Booster_VKT>> availableBooster;
    Ref<Booster_VKT> flyBooster, shieldBooster;
    LumoExtension::DelayCaller fallHelpCaller;
    float timeDelayShowPopup = 0;  ///< Game seconds from the close of an offer to the next shield offer.

    std::set<std::string> usingBoosterIDs;
    bool isShowingAds = false;
    bool isAlreadyShowShield = false;  ///< Since the last damage or new room.
    bool isAlreadyShowSkip = false;    ///< Since the last new room.
    int timeShowFly = 0;
    double lastTimeShowPopup = 0;
};
