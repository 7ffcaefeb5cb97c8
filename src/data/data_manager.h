#pragma once

#include <string>
#include <vector>

#include "data/engagement_track.h"
#include "framework/core/singleton.h"
#include "sdk/analytics.h"

class ChapterData_VKT;
class HatData_VKT;
class ListChapterData_VKT;
class ListItemData_VKT;
class ListShopData_VKT;
class RoomData_VKT;
class ShopData_VKT;
class SkinData_VKT;

/// Gives the game its four record lists, and the saved values that belong to no record. Those values can be used
/// before the lists are loaded; a setter raises its event even when nothing changes.
class DataManagerC_VKT : public LumoExtension::Singleton<DataManagerC_VKT> {
public:
    static void Describe(Fields<DataManagerC_VKT>& fields);
    /// For the content check: throws a `ContentError` unless each of the four lists exists.
    static void CheckLists();

    bool IsLoaded() const { return isLoaded; }

    int Coin_VKT() const;
    void SetCoin_VKT(int value);
    /// False, and nothing changes, when the balance is too small.
    bool SpendCoin(int value);
    /// Grants `value` coins, shown as `quantity` flying icons.
    void GetCoin(int value, int quantity);

    // Fractions from 0 to 1.
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);

    /// The view is in the third person.
    bool IsTPS() const;
    void SetIsTPS(bool value);
    void ToggleView();
    static std::string GetViewName(bool isTps) { return isTps ? "tps" : "fps"; }
    std::string CurrentViewName() const { return GetViewName(IsTPS()); }
    Sdk::Parameter ViewParam() const { return {"view", CurrentViewName()}; }

    /// The player has been through the role selection.
    bool IsSelectedView() const;
    void SetIsSelectedView(bool value);
    int CheckPointCount() const;
    void SetCheckPointCount(int value);
    std::string PlayingWorldID() const;
    void SetPlayingWorldID(const std::string& id);
    /// None when no chapter has that ID.
    ChapterData_VKT* PlayingWorld() const;

    static inline Event<int> OnChangeCoin;  ///< The new total.
    static inline Event<int> OnGetCoin;     ///< The number of icons.
    static inline Event<float> OnChangeFOV, OnChangeSensitive;
    static inline Event<bool> OnChangeView;  ///< True for the third person.
    /// None when the entry now in use is of another kind.
    static inline Event<SkinData_VKT*> OnChangeUsingSkin;
    static inline Event<HatData_VKT*> OnChangeUsingHat;

    Ref<ListShopData_VKT> ShopSkins, Hats;
    Ref<ListItemData_VKT> Items;
    Ref<ListChapterData_VKT> Worlds;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine IELoadData();
    void RelayUse(const std::string& listID, ShopData_VKT& data);
    void ReachEarlierRooms(const RoomData_VKT& room);
    EngagementTrack& currentEngagementTrack() { return IsTPS() ? tpsTrack : fpsTrack; }

    /// Minutes, ascending.
    std::vector<int> engagementTimes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    EngagementTrack tpsTrack, fpsTrack;
    bool isLoaded = false;
};
