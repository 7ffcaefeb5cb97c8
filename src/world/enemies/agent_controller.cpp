/*
 * Wraps a navigation agent so that an enemy can be switched on, placed and sent to random points.
 * The agent is fetched and disabled in OnCreate, which has to run before the other methods, and
 * stays off until Active is called with true.
 */
#include "world/enemies/agent_controller.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/core/navmesh_extension.h"

void NavmeshAgentCController_VKT::Describe(Fields<NavmeshAgentCController_VKT>& fields) {
    fields.Add("walkRadius", &NavmeshAgentCController_VKT::walkRadius).AtLeast(0);
    // OnCreate uses the agent without a null check, so the object must have one.
    fields.Needs<NavMeshAgent>();
}

void NavmeshAgentCController_VKT::OnCreate() {
    agent = Object().Get<NavMeshAgent>();
    agent->SetEnabled(false);
}

void NavmeshAgentCController_VKT::Active(bool active) {
    isActivated = active;
    agent->SetEnabled(active);
}

void NavmeshAgentCController_VKT::SetPosition(const SceneObject& point) {
    if (!agent->Enabled()) return;
    agent->Warp(point.Position());
    // Clears the old motion, which would otherwise carry on from the new place.
    agent->SetVelocity({});
}

void NavmeshAgentCController_VKT::SetDestination(Vector3 position) { agent->SetDestination(position); }

void NavmeshAgentCController_VKT::RandomMove() {
    if (!agent->Enabled()) return;
    // The radius serves twice: with 10, the random point lies at most 10 away, and the mesh is
    // then searched within 10 of that point.
    SetDestination(GetReachablePosition(Object().Position() + Random().InsideUnitSphere() * walkRadius));
}

Vector3 NavmeshAgentCController_VKT::GetReachablePosition(Vector3 position) const {
    return LumoExtension::NavmeshExtension::SamplePosition(position, walkRadius);
}

void NavmeshAgentCController_VKT::SetSpeed(float speed) { agent->speed = speed; }
void NavmeshAgentCController_VKT::SetRadius(float radius) { agent->radius = radius; }
// A stopping distance of 2 gives a range of 5.
float NavmeshAgentCController_VKT::InteractionRange() const { return agent->stoppingDistance + 3; }

bool NavmeshAgentCController_VKT::IsReachTarget() const {
    return glm::distance(Object().Position(), agent->Destination()) < 0.5f;
}

// The small threshold keeps leftover drift from counting as movement.
bool NavmeshAgentCController_VKT::IsMoving() const { return glm::length(agent->Velocity()) > 0.01f; }

float NavmeshAgentCController_VKT::SpeedPercent() const {
    // A speed of 0 gives 0 instead of a division by zero. The result can pass 1: moving at 3 just
    // after the speed was set to 2 gives 1.5.
    return agent->speed > 0 ? glm::length(agent->Velocity()) / agent->speed : 0;
}
