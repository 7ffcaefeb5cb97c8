/*
 * Holds what trap bots share, namely setup, revival, the warning and the patrol loop, and how a
 * bomber or a zombie ends its chase. The states call in every frame, so the bomber guards itself
 * with three pieces of state: isKilled for the catch, the fuse for the delay, and isAlive for the
 * blast. A restart puts all three back.
 */
#include "world/enemies/trap_bots.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "framework/core/pool.h"
#include "player/character/character_animator.h"
#include "player/player.h"
#include "world/enemies/trap_bot_states.h"
#include "world/flow/booster_manager.h"
#include "world/flow/gameplay_manager.h"

void TrapBot_VKT::Describe(Fields<TrapBot_VKT>& fields) {
    fields.Inherit<BotBase>();
    fields.Add("patrolPoints", &TrapBot_VKT::patrolPoints).NotEmpty();
    fields.Add("PatrolSpeed", &TrapBot_VKT::PatrolSpeed).Required().Positive();
    fields.Add("ChaseSpeed", &TrapBot_VKT::ChaseSpeed).Required().Positive();
    fields.Add("TimeExplode", &TrapBot_VKT::TimeExplode).AtLeast(0);
    fields.Add("Warning", &TrapBot_VKT::Warning);
    fields.Add("reverseWarning", &TrapBot_VKT::reverseWarning);
    fields.Add("hideWarning", &TrapBot_VKT::hideWarning);
    fields.Add("changePatrolPointCaller", &TrapBot_VKT::changePatrolPointCaller);
}

void TrapBot_VKT::Init() {
    isAlive = true;
    BuildStateMachine();
    stateMachine->ChangeState<BomberIdle_VKT>();
    GameplayManager_VKT::OnRestart.Subscribe(this, &TrapBot_VKT::Revive);
}

void TrapBot_VKT::Revive() {
    isAlive = true;
    Object().SetActive(true);
    stateMachine->ChangeState<BomberIdle_VKT>();
}

void TrapBot_VKT::ToggleWarning(bool active) {
    // With reverseWarning set, the patrol's true hides the object and the chase's false shows it.
    // hideWarning overrules both.
    if (Warning) Warning->SetActive(active != reverseWarning && !hideWarning);
}

void TrapBot_VKT::ChangePatrolPoint() {
    // Hands out the current point, then advances: three points give 0, 1, 2, 0. The modulo needs a
    // filled list, which Describe demands. Revival keeps the index, so the patrol resumes at the
    // next point.
    PatrolPoint = patrolPoints[patrolPointIndex];
    patrolPointIndex = (patrolPointIndex + 1) % patrolPoints.size();
}

void BomberTrapBot_VKT::Describe(Fields<BomberTrapBot_VKT>& fields) {
    fields.Inherit<TrapBot_VKT>();
    fields.Add("exploreEffect", &BomberTrapBot_VKT::exploreEffect);
    fields.Add("explodePoint", &BomberTrapBot_VKT::explodePoint).Required();
    fields.Add("explosionSound", &BomberTrapBot_VKT::explosionSound);
    fields.Add("delayBomb", &BomberTrapBot_VKT::delayBomb).AtLeast(0);
}

void BomberTrapBot_VKT::Kill(Player_VKT& player) {
    if (std::exchange(isKilled, true)) return;
    // The answer's value is ignored: the fuse is lit whether or not a shield was offered.
    BoosterManagerC_VKT::Ins()->CheckShowShield(WhileAlive(this, [this, &player](bool) {
        LightFuse([this, &player] {
            player.TakeDamage(true, BotName, false);
            Explode();
        });
    }));
}

void BomberTrapBot_VKT::ReachPationLimit() {
    // A fuse already lit by a catch keeps its damage, because LightFuse turns this harmless one
    // away.
    LightFuse([this] { Explode(); });
    isKilled = false;
}

void BomberTrapBot_VKT::LightFuse(Callback then) {
    // One fuse at a time, and none for a bomber that is gone: the chase asks in every frame, and a catch may be
    // answered after the bang.
    if (!isAlive || fuse.IsActive()) return;
    Animator().Action(ActionType::Attack);
    fuse = Tweens::DelayedCall(this, delayBomb, std::move(then));
}

void BomberTrapBot_VKT::Explode() {
    if (!std::exchange(isAlive, false)) return;
    Object().SetActive(false);
    Feedback::Spawn(exploreEffect, explodePoint->Position());
    Feedback::Play(explosionSound);
}

void BomberTrapBot_VKT::Revive() {
    // A fuse left burning over a restart would blow up the revived bomber, and would block a new
    // one meanwhile.
    fuse.Kill();
    isKilled = false;
    TrapBot_VKT::Revive();
}

void ZoombieTrapBot_VKT::ReachPationLimit() { stateMachine->ChangeState<BomberIdle_VKT>(); }
