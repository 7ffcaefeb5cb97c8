/*
 * Turns a list of steps into what runners follow on an area: a start group, one group of points
 * for each leg, links for the crossings, and places to fall. `Trace` first works out the legs from
 * footing to footing on the baked ground, and `Lay` then builds them as children of the area's
 * object. If a crossing cannot be found, the legs before it are kept, the reason goes into
 * `problem`, and the area is marked as ending early. Without legs the area is marked to be
 * skipped, but it still gets its start group.
 */
#include "racebots/race_course.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "framework/core/vector_extension.h"
#include "racebots/area_parts.h"
#include "racebots/parkour_area.h"
#include "world/objects/zones/climb_link.h"

namespace NPBot {

using WayFinder::Crossing;

void RaceCourse::Describe(Fields<RaceCourse>& fields) {
    fields.Add("steps", &RaceCourse::steps);
    fields.Add("leaveAfter", &RaceCourse::leaveAfter).AtLeast(1);
    fields.Needs<ParkourArea>();
}

void RaceCourse::Lay() {
    ParkourArea& area = *Object().Get<ParkourArea>();
    // The first group doubles as the mark that the work is done, so an area that already has one
    // is left as it is.
    if (area.FirstPointGroup) return;
    // Gathered before any are made below, or the new ones would be found too and handed out a
    // second time.
    const std::vector<BotSuicidePoint*> authoredPoints = Object().GetAllInChildren<BotSuicidePoint>();
    const std::vector<Leg> legs = area.Skip ? std::vector<Leg>{} : Trace();
    area.Skip = legs.empty();
    area.EndsEarly = leaveAfter || !problem.empty();

    // The middle of the start line is the player's.
    std::vector<AreaPointGroup*> groups{&AddGroup(Object().Position(), Object().Forward(), {-2.2f, -1.3f, 1.3f, 2.2f})};
    area.FirstPointGroup = groups.front();
    // Each leg hangs its group on the one before. `groups[0]` is the start line, so the group of
    // `legs[i]` is `groups[i + 1]`.
    for (const Leg& leg : legs) {
        // Right after a landing, a step aside would be a swerve.
        const float runIn = glm::distance(leg.crossings.empty() ? leg.from : leg.crossings.back().end, leg.to);
        // The run-in counts from the last landing, or from the leg's start if there is none. With
        // 5 to go the points lie at 0, -0.7 and 0.7; with 2 to go all three fall together.
        const float spread = runIn > 3 ? 0.7f : 0;
        AreaPointGroup& group = AddGroup(leg.to, leg.to - leg.from, {0, -spread, spread});
        groups.back()->NextGroups.push_back(&group);
        groups.push_back(&group);
        for (const Crossing& crossing : leg.crossings) AddLink(crossing);
        // Only a leg whose single crossing leads over an abyss gets a place to fall. It lies 0.2
        // before the take-off, back towards the leg's start.
        if (leg.crossings.size() == 1 && leg.crossings.front().isOverAbyss) {
            const Vector3 brink = Math::MoveTowards(leg.crossings.front().start, leg.from, 0.2f);
            group.SuicidePoints.push_back(&AddObject(ParkourArea::SuicideGroupName, brink).Add<BotSuicidePoint>());
        }
    }

    for (BotSuicidePoint* point : authoredPoints) {
        // An authored point goes to the leg it lies nearest to, measured to the whole segment and
        // not just its ends. One beside `legs[2]` joins `groups[3]`, where that leg leads. Without
        // legs it joins none.
        const auto nearest = std::ranges::min_element(legs, {}, [at = point->Object().Position()](const Leg& leg) {
            return glm::distance(at, LumoExtension::Vector3Extension::ClosestPointOnLineSegment(at, leg.from, leg.to));
        });
        if (nearest != legs.end()) groups[nearest - legs.begin() + 1]->SuicidePoints.push_back(point);
    }
}

std::vector<RaceCourse::Leg> RaceCourse::Trace() {
    const auto* route = Object().Get<AutopilotRoute>();
    // The course's own steps win; the route's count only when there are none.
    const std::vector<AutopilotRoute::Step>& way = steps.empty() && route ? route->steps : steps;
    std::optional<Vector3> from = WayFinder::Footing(Object().Position());
    if (way.empty() || !from) {
        problem = way.empty() ? "it has no steps" : "its start is not on ground that is baked";
        return {};
    }

    std::vector<Leg> legs;
    int followed = 0;
    bool isThrown = false;
    // `leaveAfter` can shorten the way but not lengthen it: of 8 steps, 3 gives 3 and 10 gives 8.
    const int count = std::min<int>(way.size(), leaveAfter.value_or(way.size()));
    for (int i = 0; i < count; ++i) {
        const std::optional<Vector3> target = way[i].TargetIn(Object());
        const std::optional<Vector3> to = target ? WayFinder::Footing(*target) : std::nullopt;
        // What is not on the mesh, such as a moving platform, may yet be short enough to jump over.
        if (!target || (!to && i + 1 < count)) continue;

        // A target without footing gets this far only as the last step, and there it ends the
        // trace just as a missing crossing does. After a skipped step `from` has not moved, so
        // this leg spans the gap from the last footing.
        const auto crossings = !to        ? std::nullopt
                               : isThrown ? WayFinder::Thrown(*from, *to)
                                          : WayFinder::Between(*from, *to, way[i].jump.has_value());
        if (!crossings) {
            // Steps are counted from 1 here. If step 4 was skipped and step 5 fails, `followed` is
            // 3, the last step that gave a leg.
            problem = fmt::format(
                "runners find no way to step {}; `RaceCourse: {{leaveAfter: {}}}` would end theirs before it", i + 1,
                followed);
            break;
        }
        legs.push_back({*from, *to, *crossings});
        from = to;
        followed = i + 1;
        // Tells how the next leg begins: a bounce on this step throws the runner, so the way on is
        // worked out by `Thrown`. A skipped step leaves it unchanged.
        isThrown = way[i].bounce.has_value();
    }
    return legs;
}

AreaPointGroup& RaceCourse::AddGroup(Vector3 middle, Vector3 direction, std::initializer_list<float> offsets) {
    SceneObject& holder = AddObject(ParkourArea::AreaPointGroupName, middle);
    // Flattened, so that the points lie level to the side of the middle even when the leg climbs.
    // It has to be turned before `Right` is read.
    holder.SetRotation(Math::LookRotation(Math::Flat(direction)));
    AreaPointGroup& group = holder.Add<AreaPointGroup>();
    for (const float offset : offsets) {
        const Vector3 aside = middle + holder.Right() * offset;
        SceneObject& point = Scene::Create("Point", &holder);
        point.SetTag(std::string{AreaPointGroup::AreaPointTag});
        // If the ray along the mesh from the middle is stopped, the point goes where it stopped,
        // so that on a narrow path it does not hang beyond the edge.
        point.SetPosition(NavMesh::Raycast(middle, aside, NavAccess::Reserved).value_or(aside));
        group.Points.push_back(&point);
    }
    return group;
}

void RaceCourse::AddLink(const Crossing& crossing) {
    const bool isClimb = crossing.kind == Crossing::Kind::Ledge || crossing.kind == Crossing::Kind::Ladder;
    // A climb is held at its top, since the holder also serves as the `ClimbPoint`; everything
    // else is held where it starts.
    SceneObject& holder = AddObject("Link", isClimb ? crossing.top : crossing.start);
    holder.SetRotation(Math::LookRotation(crossing.inwards));
    NavMeshLink& link = holder.Add<NavMeshLink>();
    // Both ends are kept in the holder's own space, so it must have its place and rotation by now.
    link.startPoint = holder.InverseTransformPoint(crossing.start);
    link.endPoint = holder.InverseTransformPoint(crossing.end);
    // Runners cross only from start to end, the one way that was traced.
    link.bidirectional = false;
    link.access = NavAccess::Reserved;

    if (isClimb) {
        ClimbLink& climb = holder.Add<ClimbLink>();
        climb.ClimbType = crossing.kind == Crossing::Kind::Ladder ? ClimbLinkType::Lader : ClimbLinkType::Normal;
        climb.ClimbPoint = &holder;
    } else if (crossing.kind == Crossing::Kind::Crouch) {
        holder.Add<CrouchLink>();
    } else {
        holder.Add<OffMeshLinkExtension>().BonusForce = crossing.bonusForce;
    }
    if (crossing.kind == Crossing::Kind::Vault) AddHurdle(crossing);
}

void RaceCourse::AddHurdle(const Crossing& vault) {
    SceneObject& holder = AddObject("Hurdle", Math::Mix(vault.start, vault.end, 0.5f));
    holder.SetRotation(Math::LookRotation(Math::Flat(vault.end - vault.start)));
    holder.SetActive(false);  // an obstacle takes its size when it is created
    NavMeshObstacle& hurdle = holder.Add<NavMeshObstacle>();
    // Turned to face along the vault, it is 5 wide across the run and only 0.4 deep, halfway
    // between take-off and landing.
    hurdle.size = {5, 2, 0.4f};
    hurdle.access = NavAccess::Reserved;
    holder.SetActive(true);
}

SceneObject& RaceCourse::AddObject(std::string_view name, Vector3 position) {
    SceneObject& added = Scene::Create(std::string{name}, &Object());
    added.SetPosition(position);
    return added;
}

}  // namespace NPBot
