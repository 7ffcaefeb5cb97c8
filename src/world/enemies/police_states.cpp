/*
 * Moves the guard between patrol, chase and an idle state for when it is not alive. Each
 * HandleLogic returns straight after a ChangeState, so the state being left gives no more orders.
 */
#include "world/enemies/police_states.h"

#include "data/records/game_configs.h"
#include "data/records/sound_configs.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "world/enemies/agent_controller.h"
#include "world/enemies/police_bot.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/feedback.h"

void PoliceIdleState_VKT::HandleLogic() {
    if (Owner().IsAlive()) stateMachine->ChangeState<GuardState_VKT>();
}

void GuardState_VKT::Enter() {
    TakeNextPoint();
    Owner().AgentController().SetSpeed(Owner().patrolSpeed);
}

void GuardState_VKT::TakeNextPoint() {
    guardPoint = &Owner().GetNextGuardPoint();
    isReachGuardPoint = false;
    Owner().AgentController().SetDestination(guardPoint->Position());
}

void GuardState_VKT::HandleLogic() {
    PoliceBot_VKT& bot = Owner();
    if (!bot.IsAlive()) return stateMachine->ChangeState<PoliceIdleState_VKT>();
    if (bot.NeedChasePlayer()) return stateMachine->ChangeState<ChaseState_VKT>();

    // Repeated in each frame, so an order dropped while the agent was off is made good later.
    bot.AgentController().SetDestination(guardPoint->Position());
    // The flag latches the arrival time. With a wait of 3, a bot arriving at 10.0 turns to the
    // point's rotation until 13.0, then takes the next one.
    if (!isReachGuardPoint && glm::distance(bot.Object().Position(), guardPoint->Position()) < 1) {
        isReachGuardPoint = true;
        timeReach = Time::Now();
    }
    if (!isReachGuardPoint) return;
    Time::Now() > timeReach + bot.TimeChangeGuardPoint ? TakeNextPoint() : bot.Rotate(guardPoint->Rotation());
}

void ChaseState_VKT::Enter() { Owner().AgentController().SetSpeed(Owner().chaseSpeed); }

void ChaseState_VKT::HandleLogic() {
    PoliceBot_VKT& bot = Owner();
    if (!bot.IsAlive()) return stateMachine->ChangeState<PoliceIdleState_VKT>();
    // Must precede the lines below: a new destination would undo the StopMove in Attack, and
    // losing sight would send the bot off in mid-blow.
    if (bot.IsAttacking()) return;
    if (!bot.NeedChasePlayer()) return stateMachine->ChangeState<GuardState_VKT>();

    bot.AgentController().SetDestination(bot.PlayerPosition);
    if (bot.IsPlayerInAttackRange())
        bot.Attack(*bot.ChasePlayer(), [] { Feedback::Play(GameplayManager_VKT::Ins()->Configs().Audio->Bonk); });
}
