#pragma once

#include "engine/core/ref.h"
#include "framework/core/state_machine.h"

class PoliceBot_VKT;
class SceneObject;

/// Holds a bot that is not alive.
class PoliceIdleState_VKT : public BaseState<PoliceBot_VKT> {
    void HandleLogic() override;
};

/// Walks the circuit. Each entry goes on to the next point.
class GuardState_VKT : public BaseState<PoliceBot_VKT> {
    void Enter() override;
    void HandleLogic() override;
    void TakeNextPoint();

    Ref<SceneObject> guardPoint;
    bool isReachGuardPoint = false;
    double timeReach = 0;
};

class ChaseState_VKT : public BaseState<PoliceBot_VKT> {
    void Enter() override;
    void HandleLogic() override;
};
