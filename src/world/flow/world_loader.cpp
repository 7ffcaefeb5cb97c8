/*
 * Swaps world scenes in a routine: it deactivates the player, waits, loads the scene by name,
 * waits again and announces the result. Loads can overlap, so runningLoads counts them, and only
 * the one that brings it to 0 closes the screen and reactivates the player. The finish callback
 * and the loaded events follow for every load.
 */
#include "world/flow/world_loader.h"

#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/gui/gui_controller.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/player.h"
#include "screens/chapters/chapter_gui.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::GUI::GUIController;

namespace {
constexpr float SettleTime = 0.5f;  ///< Real seconds, before the scenes change and after.
}

void WorldLoaderC_VKT::LoadWorld(ChapterData_VKT& world, Callback finish) {
    StartRoutine(IELoadWorld(&world, std::move(finish)));
}

Routine WorldLoaderC_VKT::IELoadWorld(Ref<ChapterData_VKT> world, Callback finish) {
    ++runningLoads;
    OnLoadWorldStart.Raise();
    Log::Info("Load World: {}", world->ID);
    // Set before the scene changes, so the current world is already the target during the load.
    currentWorld = world;
    const Ref<Player_VKT> player = &GameplayManager_VKT::Ins()->GetPlayer();
    player->ResetState();
    player->SetIsActivated(false);
    ShowLoadGUI();
    co_await Wait::RealSeconds(SettleTime);

    // The old world ran on meanwhile: a platform may have taken the player aboard again, a bomb gone off, or a captor
    // let go.
    player->ResetState();
    if (player->IsActivated()) player->SetIsActivated(false);
    co_await Scene::Load(world->Name);
    co_await Wait::RealSeconds(SettleTime);

    // If a second load starts during the first, the count is 2: the first to end leaves 1 and
    // keeps the screen up, the other reaches 0.
    if (--runningLoads == 0) {
        CloseLoadGUI(*world);
        player->SetIsActivated(true);
        // Set after CloseLoadGUI, so the first load, which opened no LoadWorldGUI_VKT, shows no
        // chapter title either.
        isInitialized = true;
    }
    Invoke(finish);
    OnLoadedNewWorld.Raise(*world);
    OnLoadedNewWorlds.Raise();
}

void WorldLoaderC_VKT::ShowLoadGUI() {
    if (isInitialized) GUIController::Ins()->Open<LoadWorldGUI_VKT>();
}

void WorldLoaderC_VKT::CloseLoadGUI(ChapterData_VKT& world) {
    if (!isInitialized) return;
    GUIController::Ins()->Close<LoadWorldGUI_VKT>();
    if (!world.ShowChapterName) return;
    if (auto* title = GUIController::Ins()->Open<ChapterGUI_VKT>()) title->SetWorld(world);
}

void HomeScene_VKT::Describe(Fields<HomeScene_VKT>& fields) {
    fields.Add("playerPoint", &HomeScene_VKT::playerPoint).Required();
    fields.Add("viewPoint", &HomeScene_VKT::viewPoint).Required();
}

void HomeScene_VKT::OnStart() {
    Player_VKT& player = GameplayManager_VKT::Ins()->GetPlayer();
    player.SetIsActivated(false);
    player.SetPosition(*playerPoint, false);
    VirtualCameraController_VKT::Ins()->SetCameraFollow(*viewPoint, false);
}
