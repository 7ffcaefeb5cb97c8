#pragma once

#include "driver/autopilot.h"
#include "engine/content/value.h"
#include "engine/core/random.h"

class Simulation;

/// Plays at random, from a seed: touches, double taps on whatever is shown, moves, stretches of the route, hits, room
/// changes, focus changes and advert outcomes. Every 30 s it must get the player walking again by buttons alone.
class Monkey {
public:
    explicit Monkey(Simulation& simulation);

    /// The answer to `monkey`.
    Value Play(double seconds);

private:
    void DoSomething();
    /// Steps for that much real time, calling `eachFrame` before every frame.
    void Spend(float seconds, const Callback& eachFrame = {});
    Vector2 AnyPoint();

    void Swipe();
    void DoubleTap();
    void Wander();
    void FollowRoute();
    void Hurt();
    void ChangeRoom();
    void Blink();
    void ChangeAdverts();

    bool CanWalkAgain();

    Simulation& game;
    RandomSource random;
    Thumbs thumbs;
    Autopilot autopilot;
};
