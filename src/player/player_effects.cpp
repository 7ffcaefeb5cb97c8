/*
 * Shows and sounds what the player's state implies, without changing that state. The effector
 * polls the player and its mover in each frame, while the level-up burst is driven by an event.
 * The hand easing and the ground shadow are separate components that work on their own objects.
 */
#include "player/player_effects.h"

#include "data/records/sound_configs.h"
#include "engine/animation/body_ik.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/list_extension.h"
#include "player/character/character_graphic.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "world/flow/level_manager.h"

void ParticlePlayer_VKT::Describe(Fields<ParticlePlayer_VKT>& fields) {
    fields.Add("particle", &ParticlePlayer_VKT::particle).Required();
}

void ParticlePlayer_VKT::Play() {
    // Acts only when the flag changes, which lets the effector call `Play` or `Stop` in each
    // frame.
    if (!std::exchange(isPlaying, true)) particle->Play();
}

void ParticlePlayer_VKT::Stop() {
    if (std::exchange(isPlaying, false)) particle->Stop();
}

void PlayerEffector_VKT::Describe(Fields<PlayerEffector_VKT>& fields) {
    fields.Add("soundConfigs", &PlayerEffector_VKT::soundConfigs).Required();
    fields.Add("player", &PlayerEffector_VKT::player).Required();
    fields.Add("walkCaller", &PlayerEffector_VKT::walkCaller).Required();
    fields.Add("groundParticle", &PlayerEffector_VKT::groundParticle).Required();
    fields.Add("speedParticle", &PlayerEffector_VKT::speedParticle).Required();
    fields.Add("levelUpParticle", &PlayerEffector_VKT::levelUpParticle).Required();
}

void PlayerEffector_VKT::OnStart() {
    LevelManager_VKT::OnLevelUp.Subscribe(this, [this] { levelUpParticle->Play(); });
}

void PlayerEffector_VKT::OnUpdate() {
    const bool moving = player->Mover().IsMoving();
    if (moving) CheckFootStep();
    player->IsSpeedUp ? speedParticle->Play() : speedParticle->Stop();
    // The mover goes on counting as moving once it has stopped hearing the stick.
    groundParticle->Object().SetActive(moving && player->IsGrounded() && player->IsAlive() && player->IsActivated());
}

void PlayerEffector_VKT::CheckFootStep() {
    using namespace LumoExtension;
    // Asks the mover rather than the player whether it is grounded, because the player's answer
    // also counts flying.
    const bool onFoot = !player->Graphic().HasVehicle() && player->Mover().IsGrounded() && !player->Mover().IsFlying;
    if (!onFoot || !player->IsActivated() || !player->IsAlive() || !player->CanAction()) {
        walkCaller.ResetNextTime();
    } else if (walkCaller.Call()) {
        Audio::AudioManager::Ins()->PlaySFX(ListExtension::RandomElement(soundConfigs->footStepRunSounds));
    }
}

void PlayerIK_VKT::Describe(Fields<PlayerIK_VKT>& fields) {
    // Not required, unlike the fields of the effector, hence the null tests in the methods below.
    fields.Add("ik", &PlayerIK_VKT::ik);
    fields.Add("handWeight", &PlayerIK_VKT::handWeight).Between(0, 1);
    fields.Add("handWeightChange", &PlayerIK_VKT::handWeightChange).AtLeast(0);
}

// Places the hand's target only. How strongly the hand follows it is up to `ToggleHandWeight` and
// the easing in `OnUpdate`.
void PlayerIK_VKT::SetIK(IKType type, Vector3 position, Quaternion rotation) {
    if (!ik) return;
    BodyIk::Effector& hand = type == IKType::RightHand ? ik->rightHand : ik->leftHand;
    hand.position = position;
    hand.rotation = rotation;
}

void PlayerIK_VKT::OnUpdate() {
    if (!ik) return;
    // Covers a share of the remaining gap in each frame. At rate 8 and 0.016 s that share is
    // 0.128, so a weight going from 0 to 1 reads 0.128, then about 0.24.
    currentHandWeight = Math::Lerp(currentHandWeight, targetHandWeight, Time::Delta() * handWeightChange);
    for (BodyIk::Effector* hand : {&ik->rightHand, &ik->leftHand})
        hand->positionWeight = hand->rotationWeight = currentHandWeight;
}

void DropShadow::Describe(Fields<DropShadow>& fields) {
    fields.Add("blob", &DropShadow::blob).Required();
    // Must be above zero, as the shadow's scale divides by it.
    fields.Add("reach", &DropShadow::reach).Positive();
}

void DropShadow::OnLateUpdate() {
    const LayerMask surfaces{Layer::Default, Layer::Wall, Layer::Hazard};
    const auto ground =
        Physics::Raycast(Object().Position() + Math::Up * 0.5f, -Math::Up, reach, surfaces, TriggerInteraction::Ignore);
    blob->SetActive(ground.has_value());
    if (!ground) return;
    // Lifted slightly along the normal, or the blob would flicker against the surface it lies on.
    blob->SetPosition(ground->point + ground->normal * 0.03f);
    blob->SetRotation(Quaternion{Math::Up, ground->normal});
    // The distance includes the half metre above the origin. With a reach of 25, standing gives
    // 0.5 / 25 and a scale of 0.99; a distance of 12.5 gives 0.75.
    blob->SetLocalScale(Vector3{Math::Lerp(1.0f, 0.5f, ground->distance / reach)});
}
