/*
 * Zones that act on the player while he is inside: one pushes him, one makes him its child so that
 * he moves with it, one makes him crouch. Other colliders are ignored through `PlayerOf`.
 */
#include "world/objects/zones/player_zones.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "world/objects/traps/player_trigger.h"

void EnvironmentForce_VKT::Describe(Fields<EnvironmentForce_VKT>& fields) {
    fields.Add("constForce", &EnvironmentForce_VKT::constForce);
    fields.Add("removePlayerGravity", &EnvironmentForce_VKT::removePlayerGravity);
}

void EnvironmentForce_VKT::OnTriggerStay(Collider& other) {
    Player_VKT* player = PlayerOf(other);
    if (!player) return;
    // Acceleration times the fixed step gives the speed to add in one step: 10 with a step of 0.02
    // adds 0.2.
    player->Mover().AddEnvForce(Object().Forward() * constForce * Time::FixedStep);
    if (removePlayerGravity) player->Mover().RemoveGravity();
}

void MovingZone_VKT::OnTriggerEnter(Collider& other) {
    if (Player_VKT* player = PlayerOf(other)) player->Object().SetParent(&Object());
}

void MovingZone_VKT::OnTriggerStay(Collider& other) {
    // The parent check keeps a player who is already aboard from being attached again in each
    // step.
    const Player_VKT* player = PlayerOf(other);
    // One that a world load has taken off must not go with the old world.
    if (player && player->IsActivated() && !player->Object().IsUnder(Object())) OnTriggerEnter(other);
}

void MovingZone_VKT::OnTriggerExit(Collider& other) {
    if (Player_VKT* player = PlayerOf(other)) player->BackToRootParent();
}

void AutoCrouch_VKT::OnTriggerEnter(Collider& other) {
    if (Player_VKT* player = PlayerOf(other)) player->SetCrouch(true);
}

void AutoCrouch_VKT::OnTriggerExit(Collider& other) {
    if (Player_VKT* player = PlayerOf(other)) player->SetCrouch(false);
}
