/*
 * Sends the player upward on contact, and builds a bomb on the same bounce. The bomb bounces
 * first, then spawns its explosion and switches itself off until Player_VKT::OnRevive turns it on
 * again.
 */
#include "world/objects/grounds/spring.h"

#include "data/records/game_configs.h"
#include "data/records/sound_configs.h"
#include "engine/content/fields.h"
#include "framework/animation/spring_animation.h"
#include "framework/core/pool.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "world/flow/gameplay_manager.h"

// The default force of 0 would fail Positive, so each spring needs an authored one.
void Spring_VKT::Describe(Fields<Spring_VKT>& fields) { fields.Add("force", &Spring_VKT::force).Required().Positive(); }

void Spring_VKT::OnStart() { anim = Object().Get<LumoExtension::Animation::SpringAnimation>(); }

void Spring_VKT::OnPlayerStanding(Player_VKT& player) {
    player.Mover().Jump(force);
    // The animation is optional: a spring without it still throws the player.
    if (anim) anim->Play();
    Feedback::Play(GameplayManager_VKT::Ins()->Configs().Audio->Spring_VKT);
}

void SpringBomb_VKT::Describe(Fields<SpringBomb_VKT>& fields) {
    fields.Inherit<Spring_VKT>();
    fields.Add("explosionPrefab", &SpringBomb_VKT::explosionPrefab).Required();
}

void SpringBomb_VKT::OnStart() { Player_VKT::OnRevive.Subscribe(this, &SpringBomb_VKT::OnPlayerRevive); }

void SpringBomb_VKT::OnPlayerStanding(Player_VKT& player) {
    Spring_VKT::OnPlayerStanding(player);
    Feedback::Spawn(explosionPrefab, Object().Position());
    Object().SetActive(false);
}
