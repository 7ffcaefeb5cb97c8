/*
 * Holds the route that runners follow as a graph of point groups, along with the components that
 * change how they travel it. A runner takes a random point of a group and then a random next
 * group. On the way, the group's suicide points are narrowed to those far enough ahead.
 */
#include "racebots/area_parts.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/markers.h"
#include "framework/core/list_extension.h"
#include "racebots/agent_controller.h"

using namespace LumoExtension;

namespace NPBot {

void BotSuicidePoint::Describe(Fields<BotSuicidePoint>& fields) {
    fields.Add("SuicideType", &BotSuicidePoint::SuicideType);
    fields.Add("CrashDistance", &BotSuicidePoint::CrashDistance).AtLeast(0);
}

void AreaPointGroup::Describe(Fields<AreaPointGroup>& fields) {
    fields.Add("Points", &AreaPointGroup::Points).NotEmpty();
    fields.Add("NextGroups", &AreaPointGroup::NextGroups);
    fields.Add("SuicidePoints", &AreaPointGroup::SuicidePoints);
}

AreaPointGroup* AreaPointGroup::GetRandomNextGroup() const { return ListExtension::RandomElement(NextGroups); }

SceneObject* AreaPointGroup::GetRandomPoint() const { return ListExtension::RandomElement(Points); }

std::vector<Ref<BotSuicidePoint>> AreaPointGroup::GetValidSuicidePoints(Vector3 target, Vector3 direction,
                                                                        float minFrontDistance) const {
    std::vector<Ref<BotSuicidePoint>> ahead;
    for (const Ref<BotSuicidePoint>& point : SuicidePoints) {
        if (IsFrontOf(point->Object().Position(), target, direction, minFrontDistance)) ahead.push_back(point);
    }
    return ahead;
}

// Tests against a plane set `minFrontDistance` beyond `target`, so sideways offset doesn't count.
// `direction` must have unit length for that distance to be in metres. With the target at 0 and a
// minimum of 5 along z, a point at z = 8 passes, and one at 4 or exactly 5 doesn't.
bool AreaPointGroup::IsFrontOf(Vector3 position, Vector3 target, Vector3 direction, float minFrontDistance) {
    return glm::dot(Math::Normalized(position - target - direction * minFrontDistance), direction) > 0;
}

void AreaPointGroup::OnDrawMarkers() {
    const Color blue{0, 0, 1};
    // Needs at least one point here and in each next group, which is why `Points` is declared
    // `NotEmpty`.
    const Vector3 first = Points.front()->Position();
    for (const SceneObject* point : Points) Markers::Line(first, point->Position(), blue);
    for (const AreaPointGroup* next : NextGroups) Markers::Line(first, next->Points.front()->Position(), blue);
}

void BotBoostSpeed::OnTriggerEnter(Collider& other) {
    // Other colliders pass through without effect. A runner that enters again during a boost
    // restarts its time.
    if (auto* controller = other.Object().Get<AgentController>()) controller->Boost();
}

void OffMeshLinkExtension::Describe(Fields<OffMeshLinkExtension>& fields) {
    fields.Add("BonusForce", &OffMeshLinkExtension::BonusForce);
}

}  // namespace NPBot
