/*
 * Narrows the engine's collider reports down to the player by tag, then hands subclasses the
 * player component itself; other colliders are dropped without a call.
 */
#include "world/objects/traps/player_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "player/player.h"

Player_VKT* PlayerOf(const Collider& collider) {
    return collider.Object().Tag() == "Player" ? collider.Object().Get<Player_VKT>() : nullptr;
}

void PlayerTriggerC_VKT::OnCreate() { mainCollider = Object().Get<Collider>(); }

void PlayerTriggerC_VKT::OnTriggerEnter(Collider& other) {
    if (Player_VKT* player = PlayerOf(other)) OnTriggerPlayerEnter(*player);
}
