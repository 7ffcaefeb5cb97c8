#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "racebots/race_data.h"

class CheckPointManagerC_VKT;
class RoomData_VKT;
class ShopData_VKT;
class SkinData_VKT;

/// Ties the race to the game: the player's stage, the worlds' areas, and the skins that runners wear.
class JumperBotManager_VKT : public LumoExtension::Singleton<JumperBotManager_VKT> {
public:
    /// Every skin, owned or not, comes once before any comes again. None for an entry that is no skin.
    SkinData_VKT* GetRandomSkinData();
    void OnUpdatePlayerName(std::string name) { playerProfile.Name = std::move(name); }

private:
    void OnStart() override;
    Routine IEInit();
    void Init();
    void ChangeStandingLand(RoomData_VKT& room);
    void OnLoadWorldStart();
    void OnInitMap(CheckPointManagerC_VKT& manager);
    void OnLoadWorldComplete();

    NPBot::ProfileData playerProfile;
    std::vector<Ref<ShopData_VKT>> cloneSkinDatas;
};
