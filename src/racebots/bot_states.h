#pragma once

#include "racebots/parkour_bot.h"

namespace NPBot {

/// Heads for the next point, and now and then decides on a mistake or a rest.
class MoveState : public BaseState<ParkourBot> {
public:
    void HandleLogic() override;
};

class RestState : public BaseState<ParkourBot> {
public:
    void Enter() override;
    void HandleLogic() override;
    void Exit() override { Owner().isResting = false; }

private:
    double timeEnter = 0;
    float timeRest = 0;
};

/// Heads for the suicide point, and falls or crashes there.
class SuicideState : public BaseState<ParkourBot> {
public:
    void Enter() override;
    void HandleLogic() override;
};

class DieState : public BaseState<ParkourBot> {
public:
    void Enter() override;
    void HandleLogic() override;

private:
    double timeEnter = 0;
};

}  // namespace NPBot
