/*
 * Runs a bot that gives no chase but strikes from its place while a player is in sight. Idle waits
 * for a sighting; the chase state times the strikes and hurts a player who comes too close. It
 * uses its own Strike and not the base class's Attack.
 */
#include "world/enemies/tentacle_bot.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/pool.h"
#include "player/character/character_animator.h"
#include "player/player.h"

namespace {
constexpr float ShortestInterval = 1.5f;  ///< Game seconds between strikes.
constexpr float WarningTime = 0.5f;       ///< Real seconds.
constexpr float HeardWithin = 300;        ///< Metres.
}  // namespace

void TentacleBot::Describe(Fields<TentacleBot>& fields) {
    fields.Inherit<BotBase>();
    fields.Add("startVFX", &TentacleBot::startVFX);
    fields.Add("point", &TentacleBot::point).Required();
    // Keeps the upper bound of the random wait from falling below the lower one.
    fields.Add("timeExplode", &TentacleBot::timeExplode).AtLeast(ShortestInterval);
    fields.Add("explodeSound", &TentacleBot::explodeSound);
}

void TentacleBot::Init() {
    BuildStateMachine();
    stateMachine->ChangeState<IdleStateTentacle_VKT>();
}

void TentacleBot::Strike(Callback onStart) {
    Feedback::Spawn(startVFX, point->Position());
    Tweens::DelayedCall(this, WarningTime, [this, onStart] {
        LumoExtension::Audio::AudioManager::Ins()->Play3DSFX(explodeSound, point->Position(), HeardWithin);
        // The warning effect has been showing for WarningTime by now, which gives the player time
        // to move.
        Animator().Action(ActionType::Attack, onStart);
    });
}

void IdleStateTentacle_VKT::HandleLogic() {
    if (Owner().ChasePlayer()) stateMachine->ChangeState<ChaseStateTentacle_VKT>();
}

void ChaseStateTentacle_VKT::Enter() {
    chasePlayer = Owner().ChasePlayer();
    timeStart = Time::Now();
}

void ChaseStateTentacle_VKT::HandleLogic() {
    TentacleBot& bot = Owner();
    if (!bot.ChasePlayer()) return stateMachine->ChangeState<IdleStateTentacle_VKT>();

    // The limit is drawn anew in each frame: with timeExplode 4, no strike comes before 1.5
    // seconds, and one is certain once 4 have passed.
    if (Time::Now() > timeStart + Random().Range(ShortestInterval, bot.timeExplode)) {
        // Restarted now so the next frame does not strike again, and once more when the attack
        // action starts.
        timeStart = Time::Now();
        bot.Strike(WhileAlive(&bot, [this] { timeStart = Time::Now(); }));
    } else if (bot.IsInAttackRange(chasePlayer->Object().Position())) {
        chasePlayer->TakeDamage(false, bot.BotName, true);
    }
}
