/*
 * Gives several kinds of ground their answer to the player's arrival: one switches off a target
 * and arms the next link, one vanishes, one deals damage. A breakable object is smashed by a
 * direct call instead. Each does its work within the call, with no timers.
 */
#include "world/objects/grounds/grounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/core/pool.h"
#include "player/player.h"

void DisableObjectGround_VKT::Describe(Fields<DisableObjectGround_VKT>& fields) {
    fields.Add("target", &DisableObjectGround_VKT::target);
    fields.Add("nextGround", &DisableObjectGround_VKT::nextGround);
    fields.Add("effect", &DisableObjectGround_VKT::effect).Required();
    fields.Add("defaultActive", &DisableObjectGround_VKT::defaultActive);
}

void DisableObjectGround_VKT::Active(bool active) {
    // The last link of a chain has no nextGround, so it only ends the chain, and its own target is
    // not switched off.
    isActivated = active && target && nextGround;
    effect->SetActive(isActivated);
}

void DisableObjectGround_VKT::Disable() {
    // When landing and standing both arrive, the second call finds the link already disarmed and
    // stops here.
    if (!isActivated) return;
    target->SetActive(false);
    // Disarming comes before arming the next, so a link that names itself as nextGround ends up
    // armed.
    Active(false);
    nextGround->Active(true);
}

void DisapearGround_VKT::Describe(Fields<DisapearGround_VKT>& fields) {
    fields.Add("disapearEffect", &DisapearGround_VKT::disapearEffect);
    fields.Add("sound", &DisapearGround_VKT::sound);
}

void DisapearGround_VKT::Disapear() {
    // A landing brings both ground calls in one frame.
    if (!Object().ActiveSelf()) return;
    Feedback::Play(sound);
    Feedback::Spawn(disapearEffect, Object().Position());
    Object().SetActive(false);
}

void TrapGround_VKT::Describe(Fields<TrapGround_VKT>& fields) {
    fields.Add("TrapGroundName", &TrapGround_VKT::TrapGroundName);
}

void TrapGround_VKT::OnPlayerLanded(Player_VKT& player) {
    OnPlayerStanding(player);
    Log::Info("Player landed");
}

void TrapGround_VKT::OnPlayerStanding(Player_VKT& player) { player.TakeDamage(false, TrapGroundName, true); }

void BreakableObject_VKT::Describe(Fields<BreakableObject_VKT>& fields) {
    fields.Add("effect", &BreakableObject_VKT::effect);
    fields.Add("breakSound", &BreakableObject_VKT::breakSound);
    fields.Add("effectPoint", &BreakableObject_VKT::effectPoint).Required();
}

void BreakableObject_VKT::Break() {
    // Shared with the silent path, so both leave the object in the same state.
    SetBreak();
    Feedback::Spawn(effect, effectPoint->Position());
    Feedback::Play(breakSound);
    Log::Info("Break");
}
