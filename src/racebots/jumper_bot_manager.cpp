#include "racebots/jumper_bot_manager.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "data/records/shop_data.h"
#include "framework/core/list_extension.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot_manager.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

using NPBot::ParkourAreaManager;
using NPBot::ParkourBotManager;

void JumperBotManager_VKT::OnStart() { StartRoutine(IEInit()); }

Routine JumperBotManager_VKT::IEInit() {
    co_await Wait::Until([] { return DataManagerC_VKT::Ins()->IsLoaded(); });
    Init();
    UpdateProgress();
}

void JumperBotManager_VKT::Init() {
    playerProfile = {"", 0, true};
    ParkourBotManager::Ins()->Initialize(playerProfile);
    CheckPoint_VKT::OnReachRoom.Subscribe(this, [this](RoomData_VKT&) { ChangeStandingLand(); });
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(this, &JumperBotManager_VKT::OnLoadWorldStart);
    WorldLoaderC_VKT::OnLoadedNewWorld.Subscribe(this, [this](ChapterData_VKT&) { OnLoadWorldComplete(); });
    GameplayManager_VKT::OnInitMap.Subscribe(this, &JumperBotManager_VKT::OnInitMap);
}

// Stages number the areas of the world that is raced, and a world played again is not the last unlocked one.
void JumperBotManager_VKT::UpdateProgress() {
    const ChapterData_VKT* world = WorldLoaderC_VKT::Ins()->CurrentWorld();
    playerProfile.SetStage(world ? world->GetLastUnlockedRoomIndex()
                                 : DataManagerC_VKT::Ins()->Worlds->GetLastUnlockedStageIndex());
}

void JumperBotManager_VKT::ChangeStandingLand() {
    UpdateProgress();
    ParkourBotManager::Ins()->UpdateConfigs();
}

void JumperBotManager_VKT::OnLoadWorldStart() {
    ParkourBotManager::Ins()->IsOn = false;
    ParkourBotManager::Ins()->ClearBots();
    ParkourAreaManager::Ins()->ClearAreas();
}

void JumperBotManager_VKT::OnInitMap(CheckPointManagerC_VKT& manager) {
    ParkourAreaManager::Ins()->SetArea(manager.parkourAreas);
}

// The player is among another world's rooms now, whose first is unlocked from the start and so never reached.
void JumperBotManager_VKT::OnLoadWorldComplete() {
    UpdateProgress();
    ParkourBotManager::Ins()->IsOn = true;
    ParkourAreaManager::Ins()->FirstAreaIndex = 0;
}

SkinData_VKT* JumperBotManager_VKT::GetRandomSkinData() {
    if (cloneSkinDatas.empty()) cloneSkinDatas = DataManagerC_VKT::Ins()->ShopSkins->Datas;
    return dynamic_cast<SkinData_VKT*>(LumoExtension::ListExtension::PopRandomElement(cloneSkinDatas).Get());
}
