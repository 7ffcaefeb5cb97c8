#pragma once

#include "engine/scene/component.h"

class NavMeshAgent;

/// An enemy's face of its navigation agent, which starts switched off. Orders to one that is off are dropped.
class NavmeshAgentCController_VKT : public Component {
public:
    static void Describe(Fields<NavmeshAgentCController_VKT>& fields);

    NavMeshAgent& Agent() const { return *agent; }
    bool IsActivated() const { return isActivated; }
    void Active(bool active);

    virtual void SetPosition(const SceneObject& point);
    void SetDestination(Vector3 position);
    /// To somewhere within `walkRadius`.
    void RandomMove();
    /// `NavmeshExtension::NoHit` when there is no mesh within `walkRadius`.
    Vector3 GetReachablePosition(Vector3 position) const;

    void SetSpeed(float speed);
    void SetRadius(float radius);
    float InteractionRange() const;
    bool IsReachTarget() const;
    bool IsMoving() const;
    /// From 0 to 1.
    float SpeedPercent() const;

private:
    void OnCreate() override;

    float walkRadius = 5;
    Ref<NavMeshAgent> agent;
    bool isActivated = false;
};
