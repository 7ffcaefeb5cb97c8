#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "framework/core/singleton.h"

class AudioClip;
class ChapterData_VKT;
class CheckPoint_VKT;
class CheckPointManagerC_VKT;
class GameConfigs_VKT;
class Player_VKT;
class RoomData_VKT;
class ThemeConfig_VKT;
class VehicleData_VKT;
struct ViewConfigs;
namespace LumoExtension {
class RecyclableObject;
}

/// Runs the play: it starts the game, counts the time, and moves the player between rooms and worlds.
class GameplayManager_VKT : public LumoExtension::Singleton<GameplayManager_VKT> {
public:
    static void Describe(Fields<GameplayManager_VKT>& fields);

    Player_VKT& GetPlayer() const { return *player; }
    const GameConfigs_VKT& Configs() const { return *configs; }
    const ViewConfigs& GetViewConfig(bool isTPS) const;
    /// The loaded world's. None before the first world, and for a moment while one replaces another.
    CheckPointManagerC_VKT* RoomManager() const { return roomManager; }
    /// The current room's ID, which is also known while there is no room manager.
    std::string CurrentRoomID() const;
    /// True from the close of the loading screen on.
    bool IsInitialized() const { return isInitialized; }

    /// Saved seconds of game time.
    int PlayTime() const;
    void SetPlayTime(int seconds);

    /// A world has started: the player goes to its current room.
    void InitMap(CheckPointManagerC_VKT& rooms);
    /// To the room's start, loading its world if need be. The room counts as reached once its checkpoint is touched.
    /// During a load the player is placed when the load is over, in the room of the last `Go`, unless another load
    /// has started since.
    void Go(RoomData_VKT& room);
    /// From a chapter's last room, that is its first.
    void NextRoom();
    void Skip();
    void Revive();
    /// Plays the current room again.
    void Respawn();
    /// Wipes all that is saved but the owned skins, and starts over.
    void RestartGame();
    /// A finished world starts over.
    void PlayWorld(ChapterData_VKT& world);

    /// The player has passed enough checkpoints for interstitials.
    bool CanShowInter() const;
    /// The gate of every interstitial. `finish` runs whether or not one is shown.
    void ShowInter(const std::string& location, Callback finish);

    void UseVehicle(VehicleData_VKT& vehicle, const std::string& placement);
    void SpawnSmoke();
    void SetTheme(const ThemeConfig_VKT& theme);

    static inline Event<float> OnUpdatePlayTime;
    /// After the player has been placed.
    static inline Event<CheckPointManagerC_VKT&> OnInitMap;
    /// The room that the player is in from now on: it was placed at the room's start, whatever the road, or reached it.
    static inline Event<RoomData_VKT&> OnEnterRoom;
    static inline Event<> OnRespawn, OnRestart;
    /// Level objects reset on it, but nothing raises it: it would revive a beaten boss, and shut doors whose keys are
    /// spent.
    static inline Event<> OnReplay;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine IECountPlayTime();
    Routine IELoadFirstWorld();
    void BeginPlay();
    void GoToLastRoom();
    void PlaceInRoom(const CheckPoint_VKT& room);
    void FindRoomToGo(const RoomData_VKT& room);
    void GoToWaitingRoom();
    void AnnounceWipedValues();

    Ref<Player_VKT> player;
    Ref<GameConfigs_VKT> configs;
    std::vector<Ref<VehicleData_VKT>> vehicles;
    Ref<AudioClip> bgSound;
    Template<LumoExtension::RecyclableObject> smokePrefab;

    Ref<CheckPointManagerC_VKT> roomManager;
    Ref<RoomData_VKT> roomToGo;  ///< Where a `Go` during a load puts the player once it is over.
    bool isInitialized = false;
};
