/*
 * Tracks which checkpoint the player touched last and answers from it which room the player is in.
 * `Look` has to be called regularly, as it alone updates that memory; `Room` and `RoomID` only
 * read it and fall back on the game's own current room.
 */
#include "driver/whereabouts.h"

#include "data/records/chapter_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

// By the volume with which the player touches triggers.
void Whereabouts::Look() {
    const GameplayManager_VKT* game = GameplayManager_VKT::Ins();
    if (!game) return;
    const Player_VKT& player = game->GetPlayer();
    const CharacterController& body = player.Mover().Controller();
    const Vector3 middle = player.Object().Position() + body.Center();
    for (const Collider* collider : Physics::OverlapCapsule(middle, middle + Math::Up * body.Height(), body.Radius())) {
        // With no checkpoint in reach the old one stays, so the room holds while the player is
        // between checkpoints. If several overlap, the last in the list wins.
        if (auto* checkPoint = collider->Object().Get<CheckPoint_VKT>()) lastTouched = checkPoint;
    }
}

CheckPoint_VKT* Whereabouts::Room() const {
    if (lastTouched) return lastTouched.Get();
    const GameplayManager_VKT* game = GameplayManager_VKT::Ins();
    const CheckPointManagerC_VKT* rooms = game ? game->RoomManager() : nullptr;
    return rooms ? &rooms->GetCurrentRoom() : nullptr;
}

std::string Whereabouts::RoomID() const {
    if (const CheckPoint_VKT* room = Room()) return room->Data->ID;
    const WorldLoaderC_VKT* loader = WorldLoaderC_VKT::Ins();
    // The manager is asked only once a world is loaded.
    return loader && loader->CurrentWorld() ? GameplayManager_VKT::Ins()->CurrentRoomID() : "";
}
