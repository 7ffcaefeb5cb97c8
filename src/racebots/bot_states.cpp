#include "racebots/bot_states.h"

#include "engine/core/time.h"
#include "framework/core/random_pickers.h"
#include "framework/core/transform_extension.h"
#include "racebots/agent_controller.h"
#include "racebots/area_parts.h"

using namespace LumoExtension;

namespace NPBot {

namespace {

/// To a runner that stands on its target, a point beyond the jump it has just made can seem to lie ahead.
bool CanGetTo(const ParkourBot& bot, const BotSuicidePoint& point) {
    const NavAccess access = bot.Controller().Agent().access;
    return NavMesh::CalculatePath(bot.Object().Position(), point.Object().Position(), access).status ==
           NavMeshPathStatus::Complete;
}

}  // namespace

void MoveState::HandleLogic() {
    ParkourBot& bot = Owner();
    if (!bot.isConnected) return;

    // The agent reaches a link a frame before the controller takes over.
    if (!bot.controller->IsDoingOffMeshLink() && !bot.controller->Agent().IsOnOffMeshLink()) {
        BotSuicidePoint* suicidePoint = bot.GetSuicidePoint();
        if (suicidePoint && bot.checkDieDelay.Call() && RandomExtension::Bool(bot.CalculationConfigs.DieRatio) &&
            CanGetTo(bot, *suicidePoint)) {
            bot.suicidePoint = suicidePoint;
            return stateMachine->ChangeState<SuicideState>();
        }
        if (bot.checkRestDelay.Call() && RandomExtension::Bool(bot.CalculationConfigs.RestRatio)) {
            return stateMachine->ChangeState<RestState>();
        }
    }
    if (!bot.moveTarget) return;
    bot.controller->SetDestination(bot.moveTarget->Position());
    if (bot.IsReachTarget(bot.moveTarget->Position())) bot.CompleteTarget();
}

void RestState::Enter() {
    ParkourBot& bot = Owner();
    timeEnter = Time::Now();
    timeRest = Random().Range(bot.config->minTimeRest, bot.config->maxTimeRest);
    bot.isResting = true;
    bot.controller->StopMove();
}

void RestState::HandleLogic() {
    if (Time::Now() <= timeEnter + timeRest) return;
    stateMachine->ChangeState<MoveState>();
    // Left to the next decision, one rest could run into another.
    ParkourBot& bot = Owner();
    if (bot.moveTarget) bot.controller->SetDestination(bot.moveTarget->Position());
}

// By the next decision it could be over a link, from where no way leads back to the point.
void SuicideState::Enter() { Owner().controller->SetDestination(Owner().suicidePoint->Object().Position()); }

void SuicideState::HandleLogic() {
    constexpr float Reach = 2;
    ParkourBot& bot = Owner();
    if (bot.isSuiciding || !bot.suicidePoint) return;
    const BotSuicidePoint& point = *bot.suicidePoint;
    bot.controller->SetDestination(point.Object().Position());
    if (!TransformExtension::IsInRange(bot.Object(), point.Object().Position(), Reach)) return;

    const auto finish = [&bot] {
        bot.Die();
        bot.suicidePoint = nullptr;
    };
    if (point.SuicideType == SuicideType::Crash) {
        bot.CrashSuicide(finish, point.CrashDistance);
    } else {
        bot.FallSuicide(finish);
    }
}

void DieState::Enter() { timeEnter = Time::Now(); }

void DieState::HandleLogic() {
    if (Time::Now() <= timeEnter + Owner().Config().timeRevive) return;
    Owner().Revive();
    stateMachine->ChangeState<MoveState>();
}

}  // namespace NPBot
