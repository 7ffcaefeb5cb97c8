/*
 * Starts the game, keeps the play time and puts the player into rooms, working with the world
 * loader and the loaded world's CheckPointManagerC_VKT. A new world's manager calls InitMap, which
 * places the player in the last reached room; Go moves elsewhere, at once or by leaving roomToGo
 * for the end of a load. The first load and the loading screen run side by side, and BeginPlay
 * follows when that screen closes.
 */
#include "world/flow/gameplay_manager.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "data/records/game_configs.h"
#include "data/records/pref_keys.h"
#include "data/records/shop_data.h"
#include "data/records/theme_config.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/environment.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_settings.h"
#include "framework/core/number_extension.h"
#include "framework/core/pool.h"
#include "framework/gui/gui_controller.h"
#include "player/character/character_graphic.h"
#include "player/player.h"
#include "player/player_health.h"
#include "screens/hud/play_gui.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/boot/loading_gui.h"
#include "services/remoteconfig/remote_datas.h"
#include "world/flow/boosters.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/world_loader.h"

using API::LogEvent::AnalyticsLogger;
using LumoExtension::GUI::GUIController;

namespace {

ListChapterData_VKT& Worlds() { return *DataManagerC_VKT::Ins()->Worlds; }

void OpenHud() { GUIController::Ins()->Open<PlayGUIC_VKT>(); }

}  // namespace

void GameplayManager_VKT::Describe(Fields<GameplayManager_VKT>& fields) {
    fields.Add("player", &GameplayManager_VKT::player).Required();
    fields.Add("configs", &GameplayManager_VKT::configs).Required();
    fields.Add("vehicles", &GameplayManager_VKT::vehicles).NotEmpty();
    fields.Add("bgSound", &GameplayManager_VKT::bgSound);
    fields.Add("smokePrefab", &GameplayManager_VKT::smokePrefab).Required();
}

void GameplayManager_VKT::OnStart() {
    StartRoutine(IECountPlayTime());
    StartRoutine(IELoadFirstWorld());
    // Each load start drops the waiting room, so a plain LoadWorld after a Go is not followed by a
    // jump to the older target.
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(this, [this] { roomToGo = nullptr; });
    WorldLoaderC_VKT::OnLoadedNewWorld.Subscribe(this, [this](ChapterData_VKT&) { GoToWaitingRoom(); });
    CheckPoint_VKT::OnReachRoom.Subscribe(this, [](RoomData_VKT& room) { OnEnterRoom.Raise(room); });
    if (auto* loading = GUIController::Ins()->Open<API::LoadingGUI>()) {
        // Holds the screen until the loader's first load has finished, so play begins with a world
        // in place.
        loading->SetWait([] { return WorldLoaderC_VKT::Ins()->IsInitialized(); });
        loading->OnClose(WhileAlive(this, [this] { BeginPlay(); }));
    }
}

Routine GameplayManager_VKT::IECountPlayTime() {
    while (true) {
        co_await Wait::Seconds(1);
        SetPlayTime(NumberExtension::SaturatingAdd(PlayTime(), 1));
    }
}

// The chapter list comes from DataManagerC_VKT, so it is not touched until that has loaded.
Routine GameplayManager_VKT::IELoadFirstWorld() {
    co_await Wait::Until([] { return DataManagerC_VKT::Ins()->IsLoaded(); });
    WorldLoaderC_VKT::Ins()->LoadWorld(Worlds().GetLastUnlockedChapter());
}

void GameplayManager_VKT::BeginPlay() {
    isInitialized = true;
    LumoExtension::Audio::AudioManager::Ins()->ChangeBGMusic(bgSound, false);
    OpenHud();
    player->SetIsActivated(true);
}

void GameplayManager_VKT::OnUpdate() {
    // Development keys.
    const auto chord = [](Key held, Key pressed) { return Input::IsHeld(held) && Input::WasPressed(pressed); };
    if (chord(Key::V, Key::Digit1)) player->Graphic().SetVehicle(*vehicles.front());
    if (chord(Key::V, Key::Digit2)) player->Graphic().RemoveVehicle();
    if (chord(Key::F, Key::Digit1)) Time::SetScale(0.1f);
    if (chord(Key::F, Key::Digit2)) Time::SetScale(1);
    if (chord(Key::F, Key::Digit3)) Time::SetScale(5);
    if (Input::WasPressed(Key::Z)) SpawnSmoke();
}

const ViewConfigs& GameplayManager_VKT::GetViewConfig(bool isTPS) const {
    return isTPS ? configs->TPSConfigs : configs->FPSConfigs;
}

// Between worlds the loader already names the new one, so the ID is then that of its last unlocked
// room; before any world it is empty.
std::string GameplayManager_VKT::CurrentRoomID() const {
    if (roomManager) return roomManager->GetCurrentRoom().Data->ID;
    const ChapterData_VKT* world = WorldLoaderC_VKT::Ins()->CurrentWorld();
    return world ? world->GetLastUnlockedRoom().ID : "";
}

int GameplayManager_VKT::PlayTime() const { return Prefs::GetInt(PrefKeys_VKT::PLAY_TIME); }

void GameplayManager_VKT::SetPlayTime(int seconds) {
    Prefs::SetInt(PrefKeys_VKT::PLAY_TIME, seconds);
    OnUpdatePlayTime.Raise(seconds);
}

// The manager is stored first because GoToLastRoom does nothing without it. With the first three
// of five rooms unlocked, the player lands at the start of the third.
void GameplayManager_VKT::InitMap(CheckPointManagerC_VKT& rooms) {
    roomManager = &rooms;
    GoToLastRoom();
    OnInitMap.Raise(rooms);
}

// While there is no room manager a world is about to start, and that places the player.
void GameplayManager_VKT::GoToLastRoom() {
    if (roomManager) PlaceInRoom(roomManager->GetCurrentRoom());
}

void GameplayManager_VKT::FindRoomToGo(const RoomData_VKT& room) {
    // A later load may have replaced the room's world.
    if (roomManager && room.World == WorldLoaderC_VKT::Ins()->CurrentWorld()) PlaceInRoom(roomManager->GetRoom(room));
}

// A room can be announced twice: here on arrival, then through OnReachRoom when its locked
// checkpoint is touched. Listeners of OnEnterRoom must bear the repeat.
void GameplayManager_VKT::PlaceInRoom(const CheckPoint_VKT& room) {
    player->SetPosition(*room.StartPoint, true);
    OnEnterRoom.Raise(*room.Data);
}

// Until a load is over, the room manager is the old world's, and a room of the new one would be looked up in it.
void GameplayManager_VKT::Go(RoomData_VKT& room) {
    ChapterData_VKT& world = Worlds().FindChapter(room.ID);
    WorldLoaderC_VKT& loader = *WorldLoaderC_VKT::Ins();
    // CurrentWorld changes as soon as a load starts, so this is also true while that world is
    // still on its way. Such a Go starts no second load and only replaces the waiting room.
    const bool isWorldLoaded = loader.CurrentWorld() && world.HasSameID(*loader.CurrentWorld());
    if (isWorldLoaded && !loader.IsLoading()) return FindRoomToGo(room);
    if (!isWorldLoaded) loader.LoadWorld(world);
    // Set after LoadWorld, because the start of a load clears it.
    roomToGo = &room;
}

// Overlapping loads each report their end, so the room waits until none is running. The exchange
// empties roomToGo before the move, so one Go places the player once.
void GameplayManager_VKT::GoToWaitingRoom() {
    if (WorldLoaderC_VKT::Ins()->IsLoading()) return;
    if (const Ref<RoomData_VKT> room = std::exchange(roomToGo, nullptr)) FindRoomToGo(*room);
}

// Counts from the last unlocked chapter, which need not be the world being played, so this can
// load another world. With last unlocked index 3 it asks for stage 4.
void GameplayManager_VKT::NextRoom() {
    const ChapterData_VKT& chapter = Worlds().GetLastUnlockedChapter();
    Go(chapter.GetStage(chapter.GetLastUnlockedRoomIndex() + 1));
}

void GameplayManager_VKT::Skip() {
    AnalyticsLogger::Ins()->LogEvent("skip", CheckPointManagerC_VKT::CurrentRoomParameter());
    NextRoom();
    player->Revive();
}

void GameplayManager_VKT::Revive() { player->Revive(); }

void GameplayManager_VKT::Respawn() {
    GoToLastRoom();
    OnRespawn.Raise();
    player->Revive();
}

// The skins must be collected before DeleteAll, as the wipe takes their ownership with it, and are
// then granted anew. The HUD is closed for the load and reopened by the finish callback. OnRestart
// is raised while that load is still under way.
void GameplayManager_VKT::RestartGame() {
    const std::vector<Ref<ShopData_VKT>> ownedSkins = DataManagerC_VKT::Ins()->ShopSkins->OwnedSkins();
    Prefs::DeleteAll();
    for (const Ref<ShopData_VKT>& skin : ownedSkins) {
        skin->Unlock();
        skin->Own("");
    }
    AnnounceWipedValues();
    player->Health().FullHealth();
    player->UpdateData();
    GUIController::Ins()->Close<PlayGUIC_VKT>();
    WorldLoaderC_VKT::Ins()->LoadWorld(Worlds().GetLastUnlockedChapter(), OpenHud);
    OnRestart.Raise();
}

// The wipe goes straight to Prefs and not through setters such as SetPlayTime, so the change
// events are raised by hand to keep listeners from showing old values. A new saved setting with
// its own event needs a line here too.
void GameplayManager_VKT::AnnounceWipedValues() {
    using namespace LumoExtension::Audio;
    using enum AudioMixerGroupType;
    for (AudioMixerGroupType group : {Master, BgMusic, SFX}) LumoAudioSettings::OnChangeAudioState.Raise(group);

    const DataManagerC_VKT& data = *DataManagerC_VKT::Ins();
    DataManagerC_VKT::OnChangeCoin.Raise(data.Coin_VKT());
    DataManagerC_VKT::OnChangeFOV.Raise(data.FOVSeting());
    DataManagerC_VKT::OnChangeSensitive.Raise(data.SensitiveSeting());
    DataManagerC_VKT::OnChangeView.Raise(data.IsTPS());
    OnUpdatePlayTime.Raise(PlayTime());
}

void GameplayManager_VKT::PlayWorld(ChapterData_VKT& world) {
    DataManagerC_VKT::Ins()->SetPlayingWorldID(world.ID);
    // Reset before the load, since the new scene's checkpoints read their data as they start and
    // InitMap picks the room from it.
    if (world.IsFinished()) world.ResetData();
    WorldLoaderC_VKT::Ins()->LoadWorld(world, OpenHud);
}

bool GameplayManager_VKT::CanShowInter() const {
    return DataManagerC_VKT::Ins()->CheckPointCount() >= AppRemoteDatas_VKT::Ins()->LevelShowInter;
}

// Either the ad manager receives finish or it runs at once, never both.
void GameplayManager_VKT::ShowInter(const std::string& location, Callback finish) {
    Log::Info("Show inter {}\nCan show: {}", location, CanShowInter() ? "True" : "False");
    if (CanShowInter()) {
        API::Ads::AdManager::Ins()->ShowFull(location, std::move(finish));
    } else {
        Invoke(finish);
    }
}

void GameplayManager_VKT::UseVehicle(VehicleData_VKT& vehicle, const std::string& placement) {
    AnalyticsLogger::Ins()->LogEvent("use_vehicle", {{"id", vehicle.ID},
                                                     {"placement", placement},
                                                     {"room", Worlds().GetLastUnlockedRoom().ID},
                                                     DataManagerC_VKT::Ins()->ViewParam()});
    player->Graphic().SetVehicle(vehicle);
}

void GameplayManager_VKT::SpawnSmoke() {
    LumoExtension::PoolObjects::Ins()->Spawn(smokePrefab, player->Object().Position());
}

void GameplayManager_VKT::SetTheme(const ThemeConfig_VKT& theme) {
    RenderSettings::SetSkybox(theme.SkyboxMaterial);
    RenderSettings::SetFogColor(theme.FogColor);
}
