#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/autopilot.h"
#include "engine/content/value.h"

class Simulation;

/// Has the autopilot play rooms, refusing every offer and replaying after a death.
class Tour {
public:
    explicit Tour(Simulation& simulation) : game(simulation) {}

    /// Plays until the next checkpoint, gate or death, or for `seconds`; the next call then goes on from there.
    /// Throws a `CommandError` when the autopilot is stuck.
    void Run(std::optional<double> seconds);
    /// The answer to `tour`.
    Value PlayRooms(int count);
    /// Steps, turning down whatever pops up, until the player can be steered. Throws a `CommandError` if it never can.
    void RegainControl();
    /// The player was put somewhere else: the route starts over.
    void Forget() { autopilot.Follow(nullptr); }

private:
    enum class Outcome { NextRoom, Gate, Death, TimeUp };

    Outcome Attempt(std::optional<double> seconds);
    void Step();

    Simulation& game;
    Autopilot autopilot;
    std::vector<double> logicMs, frameMs;
    int drawCalls = 0;
};
