/*
 * Makes a posed figure seize a player who touches it. The grab freezes the player, a delayed call
 * offers a shield, and the hit follows once that is answered, with the release after a further
 * wait. The closeUp flag travels through the whole chain, so that the end knows whether the camera
 * was moved at the start.
 */
#include "world/enemies/trap_character.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/player.h"
#include "player/player_health.h"
#include "world/flow/booster_manager.h"
#include "world/objects/feedback.h"

void TrapCharacterAnimator_VKT::Describe(Fields<TrapCharacterAnimator_VKT>& fields) {
    fields.Add("totalPoseType", &TrapCharacterAnimator_VKT::totalPoseType).Positive();
    fields.Needs<Animator>();
}

void TrapCharacterAnimator_VKT::OnCreate() { animator = Object().Get<Animator>(); }

void TrapCharacterAnimator_VKT::Pose() {
    animator->SetInteger("PoseType", Random().Range(0, totalPoseType));
    animator->SetTrigger("Pose");
}

void TrapCharacterAnimator_VKT::Attack() { animator->SetTrigger("Attack"); }

void TrapCharacter_VKT::Describe(Fields<TrapCharacter_VKT>& fields) {
    fields.Add("animator", &TrapCharacter_VKT::animator).Required();
    fields.Add("catchCFT", &TrapCharacter_VKT::catchCFT).Required();
    fields.Add("cftDistance", &TrapCharacter_VKT::cftDistance).AtLeast(0);
    fields.Add("catchSound", &TrapCharacter_VKT::catchSound);
    fields.Add("timeCatch", &TrapCharacter_VKT::timeCatch).AtLeast(0);
    fields.Add("timeAttack", &TrapCharacter_VKT::timeAttack).AtLeast(0);
    fields.Add("timeActivePlayer", &TrapCharacter_VKT::timeActivePlayer);
    fields.Add("TrapCharName", &TrapCharacter_VKT::TrapCharName).NotEmpty();
}

void TrapCharacter_VKT::OnStart() {
    animator->Pose();
    Player_VKT::OnRevive.Subscribe(this, &TrapCharacter_VKT::OnPlayerRevive);
}

void TrapCharacter_VKT::OnTriggerPlayerEnter(Player_VKT& player) {
    // One grab at a time: the flag stays up until the shield question is settled.
    if (isAttacking || !player.CanTakeDamage()) return;
    isAttacking = true;
    animator->Attack();
    // Read before the hit, since damage may change it. A player with 1 point gets the close-up,
    // one with 2 does not.
    const bool closeUp = player.Health().Point() < 2;
    if (closeUp) ViewFace();
    player.SetIsActivated(false);
    Feedback::Play(catchSound);
    Tweens::DelayedCall(this, timeCatch, [this, &player, closeUp] { OfferShieldAndHit(player, closeUp); });
}

void TrapCharacter_VKT::ViewFace() {
    VirtualCameraController_VKT::Ins()->SetCameraFollow(*catchCFT, false);
    VirtualCameraController_VKT::Ins()->SetFollowDistance(cftDistance);
}

void TrapCharacter_VKT::OfferShieldAndHit(Player_VKT& player, bool closeUp) {
    const bool answered = BoosterManagerC_VKT::Ins()->CheckShowShield(WhileAlive(this, [this, &player, closeUp](bool) {
        isAttacking = false;
        player.TakeDamage(true, TrapCharName, false);
        // The routine outlives this call, so it takes the player as a Ref of its own rather than
        // by reference.
        StartRoutine(IERelease(&player, closeUp));
    }));
    // On false the callback will not run, so the player is let go here without a hit. Otherwise
    // they would stay deactivated from the grab.
    if (answered) return;
    isAttacking = false;
    Release(player, closeUp);
}

Routine TrapCharacter_VKT::IERelease(Ref<Player_VKT> player, bool closeUp) {
    co_await Wait::Seconds(timeAttack);
    Release(*player, closeUp);
}

void TrapCharacter_VKT::Release(Player_VKT& player, bool closeUp) {
    animator->Pose();
    player.SetIsActivated(true);
    // The camera is handed back only if it was taken, and not for a player whom the hit has
    // killed.
    if (closeUp && player.IsAlive()) player.Refocus();
}
