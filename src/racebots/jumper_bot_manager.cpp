#include "racebots/jumper_bot_manager.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "data/records/shop_data.h"
#include "framework/core/list_extension.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot_manager.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

using NPBot::ParkourAreaManager;
using NPBot::ParkourBotManager;

void JumperBotManager_VKT::OnStart() { StartRoutine(IEInit()); }

Routine JumperBotManager_VKT::IEInit() {
    co_await Wait::Until([] { return DataManagerC_VKT::Ins()->IsLoaded(); });
    Init();
}

void JumperBotManager_VKT::Init() {
    playerProfile = {"", 0, true};
    ParkourBotManager::Ins()->Initialize(playerProfile);
    GameplayManager_VKT::OnEnterRoom.Subscribe(this, &JumperBotManager_VKT::ChangeStandingLand);
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(this, &JumperBotManager_VKT::OnLoadWorldStart);
    WorldLoaderC_VKT::OnLoadedNewWorld.Subscribe(this, [this](ChapterData_VKT&) { OnLoadWorldComplete(); });
    GameplayManager_VKT::OnInitMap.Subscribe(this, &JumperBotManager_VKT::OnInitMap);
}

// Stages number the areas of the world that is raced, which is the room's; the rooms before it need not be reached.
// Coming back to the same room is no new arrival, which would rank the player behind those who came since.
void JumperBotManager_VKT::ChangeStandingLand(RoomData_VKT& room) {
    const int stage = std::max(0, room.World->GetIndex(room));
    if (stage == playerProfile.Stage()) return;
    playerProfile.SetStage(stage);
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

// The player has been placed in the new world by now, and has its stage there.
void JumperBotManager_VKT::OnLoadWorldComplete() {
    ParkourBotManager::Ins()->IsOn = true;
    ParkourAreaManager::Ins()->FirstAreaIndex = 0;
}

SkinData_VKT* JumperBotManager_VKT::GetRandomSkinData() {
    if (cloneSkinDatas.empty()) cloneSkinDatas = DataManagerC_VKT::Ins()->ShopSkins->Datas;
    return dynamic_cast<SkinData_VKT*>(LumoExtension::ListExtension::PopRandomElement(cloneSkinDatas).Get());
}
