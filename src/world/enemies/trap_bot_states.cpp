/*
 * Runs a trap bot as two states, a patrol between points and a chase. The patrol gives way once
 * the bot holds a player who can be hurt and is out of smoke. The chase keeps its own player and
 * start time, and reports through Kill and ReachPationLimit, whose overrides decide what follows.
 */
#include "world/enemies/trap_bot_states.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "player/player.h"
#include "world/enemies/agent_controller.h"
#include "world/enemies/trap_bots.h"

namespace {
bool IsPrey(const Player_VKT& player) { return player.CanTakeDamage() && !player.InSmoke(); }
}  // namespace

void BomberIdle_VKT::Enter() {
    TrapBot_VKT& bot = Owner();
    bot.AgentController().SetSpeed(bot.PatrolSpeed);
    bot.ChangePatrolPoint();
    bot.AgentController().Active(true);
    bot.ToggleWarning(true);
}

void BomberIdle_VKT::HandleLogic() {
    TrapBot_VKT& bot = Owner();
    if (bot.PatrolPoint) {
        bot.AgentController().SetDestination(bot.PatrolPoint->Position());
        if (glm::distance(bot.Object().Position(), bot.PatrolPoint->Position()) < 1) bot.ChangePatrolPoint();
    }
    if (bot.ChasePlayer() && IsPrey(*bot.ChasePlayer())) stateMachine->ChangeState<BomberChaseState_VKT>();
}

void BomberChaseState_VKT::Enter() {
    TrapBot_VKT& bot = Owner();
    bot.AgentController().SetSpeed(bot.ChaseSpeed);
    bot.ToggleWarning(false);
    chasePlayer = bot.ChasePlayer();
    bot.AgentController().Active(true);
    timeStart = Time::Now();
}

void BomberChaseState_VKT::HandleLogic() {
    TrapBot_VKT& bot = Owner();
    if (bot.IsAttacking() || !chasePlayer->IsAlive()) return;
    // Prey that slips into smoke mid-chase counts as lost patience: a bomber lights its fuse, a
    // zombie returns to patrol.
    if (!IsPrey(*chasePlayer)) return bot.ReachPationLimit();

    const Vector3 target = chasePlayer->Object().Position();
    bot.AgentController().SetDestination(target);
    // Patience is tested before reach. With TimeExplode 5, a chase begun at 100 gives up in the
    // first frame past 105, even if the player is in range then.
    if (Time::Now() > timeStart + bot.TimeExplode) {
        bot.ReachPationLimit();
    } else if (bot.IsInAttackRange(target)) {
        bot.Kill(*chasePlayer);
    }
}
