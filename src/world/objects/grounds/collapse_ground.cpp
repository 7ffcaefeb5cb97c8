/*
 * Opens a toggler when the player touches the ground, and closes it again later. The first contact
 * leads to Collapse, at once or after a shake, and further contacts are ignored until Respawn.
 * Respawn comes from the timer or from a replay.
 */
#include "world/objects/grounds/collapse_ground.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/feedback.h"
#include "world/objects/togglers/togglers.h"

void CollapseGround_VKT::Describe(Fields<CollapseGround_VKT>& fields) {
    fields.Add("toggler", &CollapseGround_VKT::toggler).Required();
    fields.Add("autoRespawn", &CollapseGround_VKT::autoRespawn);
    fields.Add("timeRespawn", &CollapseGround_VKT::timeRespawn).AtLeast(0);
    fields.Add("shakeBeforeCollapse", &CollapseGround_VKT::shakeBeforeCollapse);
    fields.Add("timeShake", &CollapseGround_VKT::timeShake).AtLeast(0);
    fields.Add("shakeStrength", &CollapseGround_VKT::shakeStrength).AtLeast(0);
    fields.Add("vibrato", &CollapseGround_VKT::vibrato).AtLeast(0);
    fields.Add("collapseSound", &CollapseGround_VKT::collapseSound);
}

void CollapseGround_VKT::OnStart() {
    toggler->SetState(false);
    GameplayManager_VKT::OnReplay.Subscribe(this, &CollapseGround_VKT::Respawn);
}

void CollapseGround_VKT::PlayerEnter() {
    // The exchange returns the old value: the first contact gets false and goes on, the next gets
    // true and stops, so the shake or the fall is not started twice.
    if (std::exchange(isCollapsed, true)) return;
    if (!shakeBeforeCollapse) return Collapse();
    shakeTween = Tweens::ShakePosition(this, Object(), timeShake, {.strength = shakeStrength, .vibrato = vibrato});
    shakeTween.OnComplete([this] { Collapse(); });
}

void CollapseGround_VKT::Collapse() {
    toggler->Open();
    Feedback::Play(collapseSound);
    if (autoRespawn) respawnTween = Tweens::DelayedCall(this, timeRespawn, [this] { Respawn(); });
}

void CollapseGround_VKT::Respawn() {
    isCollapsed = false;
    // A replay 0.4 seconds into a 1 second shake would otherwise let that shake finish and
    // collapse the restored ground.
    shakeTween.Kill();
    respawnTween.Kill();
    toggler->SetState(false);
}
