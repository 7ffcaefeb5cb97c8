/*
 * Runs the frame loop, sight, voice and blow that the enemy bots share. The trigger area sets and
 * clears chasePlayer, which the derived states read to decide what to do. Each update steps the
 * state first and Calculating second, so a state works with what Calculating found a frame
 * earlier. A blow begins in Attack, which raises isAttacking, and normally ends in Hit, which
 * lowers it.
 */
#include "world/enemies/bot.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/markers.h"
#include "engine/tween/tweens.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/character/character_animator.h"
#include "player/character/character_model.h"
#include "player/player.h"
#include "player/player_health.h"
#include "world/enemies/agent_controller.h"
#include "world/flow/booster_manager.h"
#include "world/objects/feedback.h"
#include "world/objects/zones/player_trigger_area.h"

namespace {
constexpr float TurnRate = 5;  ///< Easing rate, a second.
}

void BotBase::Describe(Fields<BotBase>& fields) {
    fields.Add("updateInterval", &BotBase::updateInterval).AtLeast(0);
    fields.Add("AttackRange", &BotBase::AttackRange).AtLeast(0);
    fields.Add("mute", &BotBase::mute);
    fields.Add("voiceSound", &BotBase::voiceSound);
    fields.Add("attackSound", &BotBase::attackSound);
    fields.Add("playerTriggerArea", &BotBase::playerTriggerArea).Required();
    fields.Add("attackResetGame", &BotBase::attackResetGame);
    fields.Add("CatchCFT", &BotBase::CatchCFT);
    fields.Add("CatchCftDistance", &BotBase::CatchCftDistance).AtLeast(0);
    fields.Add("BotName", &BotBase::BotName).NotEmpty();
    fields.Needs<NavmeshAgentCController_VKT>();
    fields.Check("", "needs a character model below it",
                 [](const BotBase& self) { return self.Object().GetInChildren<CharacterModel_VKT>() != nullptr; });
}

void BotBase::OnCreate() {
    agentController = Object().Get<NavmeshAgentCController_VKT>();
    model = Object().GetInChildren<CharacterModel_VKT>();
    playerTriggerArea->OnTriggerPlayerEnter.Subscribe(this, &BotBase::PlayerEnter);
    playerTriggerArea->OnTriggerPlayerExit.Subscribe(this, &BotBase::PlayerExit);
}

CharacterAnimator_VKT& BotBase::Animator() const { return model->Animator(); }

void BotBase::OnUpdate() {
    // The sight test comes first, so the voice timer is not asked while no player is in view.
    if (chasePlayer && delayVoice.Call()) PlayVoiceSound();
    UpdateState();
    Calculating();
    // An action in progress keeps the animator to itself; walking speed is fed in only between
    // actions.
    if (!Animator().IsDoingAction()) Animator().SetSpeed(agentController->SpeedPercent());
}

void BotBase::PlayerEnter(Player_VKT& player) {
    chasePlayer = &player;
    lastTimePlayerEnter = Time::Now();
    PlayVoiceSound();
}

void BotBase::PlayerExit(Player_VKT&) { chasePlayer = nullptr; }

void BotBase::StopMove() { agentController->SetDestination(Object().Position()); }

void BotBase::Rotate(Quaternion rotation) {
    // Turns by a share of the angle left: at 0.02 seconds a frame that is 0.1 of it, so the turn
    // slows as it nears the end.
    Object().SetRotation(Math::Lerp(Object().Rotation(), rotation, Time::Delta() * TurnRate));
}

bool BotBase::IsInAttackRange(Vector3 position) const {
    // Height counts in this distance, and the bound is strict, so a range of 0 matches nothing.
    return glm::distance(Object().Position(), position) < AttackRange;
}

bool BotBase::IsPlayerInAttackRange() const { return chasePlayer && IsInAttackRange(chasePlayer->Object().Position()); }

void BotBase::PlayVoiceSound() {
    // The exchange must stay last: it raises the flag only when a sound will really play, and the
    // delayed call below lowers it again after the clip's length.
    if (mute || !voiceSound || std::exchange(isPlayingVoiceSound, true)) return;
    Feedback::Play(voiceSound);
    Tweens::DelayedCall(this, voiceSound->Length(), [this] { isPlayingVoiceSound = false; });
}

void BotBase::ViewFace() {
    if (!CatchCFT) return;
    VirtualCameraController_VKT::Ins()->SetFollowDistance(CatchCftDistance);
    VirtualCameraController_VKT::Ins()->SetCameraFollow(*CatchCFT, false);
}

void BotBase::Attack(Player_VKT& player, Callback complete) {
    // A busy animator would refuse the action, and the blow that frees both of them would never land.
    if (isAttacking || Animator().IsDoingAction()) return;
    isAttacking = true;
    // With 1 point left the close-up starts; with 2 it does not, unless attackResetGame is set.
    if (player.Health().Point() < 2 || attackResetGame) {
        ViewFace();
        player.SetIsActivated(false);
    }
    StopMove();

    // No landing callback is passed here, so Hit does not run and isAttacking stays true, which
    // turns away later calls.
    if (attackResetGame) return Animator().Action(ActionType::Attack);
    Animator().Action(
        ActionType::Attack, [] { BoosterManagerC_VKT::Ins()->CheckShowShield({}); },
        WhileAlive(this, [this, &player, complete] { Hit(player, complete); }));
}

void BotBase::Hit(Player_VKT& player, const Callback& complete) {
    // Cleared before the callback, so code run by `complete` already finds the bot free.
    isAttacking = false;
    // A bot that died in mid-blow does no damage, but the sound, the callback and the player's
    // release still follow.
    if (isAlive) player.TakeDamage(true, BotName, false);
    Feedback::Play(attackSound);
    Invoke(complete);
    if (!player.IsAlive()) return;
    // Undoes the hold and the close-up from Attack when the player lives through the blow.
    player.SetIsActivated(true);
    player.Refocus();
}

void BotBase::OnDrawMarkers() { Markers::WireSphere(Object().Position(), AttackRange, {1, 0, 0}); }
