/*
 * Moves a runner by hand, frame by frame, once its agent has been switched off: either straight on
 * for a set distance, or onwards under a gravity of its own until it lands or is deep enough. Both
 * ways begin with `BeginSuicide` and end by clearing the flags they set before they call `finish`,
 * so the callback finds the runner no longer suiciding. Neither switches the agent back on.
 */
#include "engine/core/time.h"
#include "framework/core/transform_extension.h"
#include "racebots/agent_controller.h"
#include "racebots/parkour_bot.h"

namespace NPBot {

namespace {
constexpr float LongestFall = 10;     ///< Seconds.
constexpr float ShortestFall = 0.5f;  ///< Seconds before which ground does not end it.
constexpr float TouchGap = 0.2f;      ///< This near, it is on the ground.
}  // namespace

void ParkourBot::FallSuicide(Callback finish) { StartRoutine(IEFall(std::move(finish))); }

void ParkourBot::CrashSuicide(Callback finish, float distance) { StartRoutine(IECrash(std::move(finish), distance)); }

float ParkourBot::BeginSuicide() {
    StopOffMeshLink();
    controller->Active(false);
    isSuiciding = true;
    return controller->MaxSpeed();
}

Routine ParkourBot::IECrash(Callback finish, float distance) {
    const float speed = BeginSuicide();
    const Vector3 startPoint = Object().Position();
    // Checked before each step, so it may overshoot by part of one: at speed 20 and 0.02 s a
    // frame, a distance of 1 takes three steps of 0.4 and ends at 1.2.
    while (glm::distance(startPoint, Object().Position()) < distance) {
        Object().SetPosition(Object().Position() + Math::Flat(Object().Forward()) * speed * Time::Delta());
        co_await Wait::NextFrame();
    }
    isSuiciding = false;
    Invoke(finish);
}

Routine ParkourBot::IEFall(Callback finish) {
    const float speed = BeginSuicide();
    const double timeStart = Time::Now();
    float yVel = config->startSuicideVelocity;
    bool outGround = false, needStop = false;

    while (Object().Position().y > config->suicideDepth) {
        yVel = std::max(config->minVelocityY, yVel - Time::Delta() * config->gravity);
        // While it still rises at 1 or faster the ground is not looked for, so a jump at the start
        // is not ended by the ground it leaves.
        const std::optional<RaycastHit> ground = yVel < 1 ? CheckGround(yVel * Time::Delta()) : std::nullopt;
        float room = std::numeric_limits<float>::infinity();
        if (ground) {
            if (ground->collider->Object().Tag() == "DeadGround") break;
            room = std::max(0.0f, Object().Position().y - ground->point.y);
            // Ground ends the fall only after the runner has been off it and `ShortestFall` has
            // passed. Once set, this stays set.
            needStop = needStop || (outGround && Time::Now() > timeStart + ShortestFall);
            if (room < TouchGap && needStop) break;
            // Running towards the edge it would otherwise gather speed all the way, and drop off
            // at up to `minVelocityY`.
            if (room < TouchGap) yVel = std::max(yVel, -1.0f);
        } else if (yVel < 1) {
            outGround = true;
        }
        isFalling = !ground;

        const bool runsOn = !CheckFront() && (ground || config->suicideAirMove);
        const Vector3 run = runsOn ? Math::Flat(Object().Forward()) * speed * Time::Delta() : Vector3{};
        // The step down is cut to the room left: at -20 and 0.02 s it would be 0.4, but with
        // ground 0.15 below it is 0.15.
        Object().SetPosition(Object().Position() + run + Math::Up * std::max(yVel * Time::Delta(), -room));
        co_await Wait::NextFrame();
        // Putting it at the depth makes the loop's own condition fail, so `finish` is still called
        // when nothing stops the fall.
        if (Time::Now() > timeStart + LongestFall)
            LumoExtension::TransformExtension::SetPositionY(Object(), config->suicideDepth);
    }
    isSuiciding = isFalling = false;
    Invoke(finish);
}

}  // namespace NPBot
