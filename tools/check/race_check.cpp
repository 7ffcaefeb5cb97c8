/*
 * Checks that runners in a race can get from each area of a world to the next. CheckRaces starts
 * the game, loads the chapters' scenes one after another and passes each checkpoint manager to
 * FindRaceFaults. That switches on navigation and lays the courses, then walks each area's graph
 * of point groups with FindDeadEnd, which asks Missed for a path along every link. An empty string
 * means no fault all the way up.
 */
#include "check/race_check.h"

#include <set>

#include "app/game.h"
#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/navigation/nav_mesh.h"
#include "racebots/area_parts.h"
#include "racebots/parkour_area.h"
#include "racebots/race_course.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/world_loader.h"

using namespace NPBot;

namespace {

// Tries every start with every end and describes the first pair without a complete path. A partial
// path counts as missing.
std::string Missed(const AreaPointGroup& from, const AreaPointGroup& to) {
    for (const SceneObject* start : from.Points) {
        for (const SceneObject* end : to.Points) {
            const Vector3 a = start->Position(), b = end->Position();
            if (NavMesh::CalculatePath(a, b, NavAccess::Reserved).status == NavMeshPathStatus::Complete) continue;
            return fmt::format(
                "runners cannot get from [{:.1f}, {:.1f}, {:.1f}] to [{:.1f}, {:.1f}, {:.1f}] in the world", a.x, a.y,
                a.z, b.x, b.y, b.z);
        }
    }
    return {};
}

/// Empty when every branch leads to the next area.
std::string FindDeadEnd(const ParkourArea& area, const ParkourArea& nextArea) {
    std::vector<const AreaPointGroup*> open{area.FirstPointGroup.Get()};
    // Groups are marked when they are put on the stack, so one that several branches share is
    // walked once and a circle comes to an end.
    std::set<const AreaPointGroup*> seen{open.back()};
    bool hasEnd = false;
    while (!open.empty()) {
        const AreaPointGroup& group = *open.back();
        open.pop_back();
        for (const AreaPointGroup* next : group.NextGroups) {
            // Tested before the look at the seen groups, because another way into a known group
            // can still have a gap.
            if (std::string gap = Missed(group, *next); !gap.empty()) return gap;
            if (seen.insert(next).second) open.push_back(next);
        }
        if (group.HasNext()) continue;
        hasEnd = true;
        // The last group of such an area need not connect to the next one.
        if (area.EndsEarly) continue;
        if (std::string gap = Missed(group, *nextArea.FirstPointGroup); !gap.empty()) return gap;
    }
    // If A leads to B and B only back to A, the stack runs empty without meeting a group that has
    // no successor.
    return hasEnd ? "" : "its groups only lead round in a circle";
}

}  // namespace

std::vector<std::string> FindRaceFaults(const CheckPointManagerC_VKT& world) {
    const std::vector<Ref<ParkourArea>>& areas = world.parkourAreas;
    if (areas.empty()) return {};
    // The areas are matched to rooms by number, so with unequal lists there is no point in looking
    // further.
    if (areas.size() != world.Rooms().size()) {
        return {fmt::format("parkourAreas lists {} areas for {} rooms", areas.size(), world.Rooms().size())};
    }
    // All areas are switched on and laid before the first path is sought, since the check of one
    // area also reaches into the next.
    for (ParkourArea* area : areas) area->EnableNavmesh(true);
    for (ParkourArea* area : areas) {
        if (auto* course = area->Object().Get<RaceCourse>()) course->Lay();
    }

    std::vector<std::string> faults;
    // Runners leave on reaching the last area.
    for (size_t i = 0; i + 1 < areas.size(); ++i) {
        const auto* course = areas[i]->Object().Get<RaceCourse>();
        std::string fault = course ? course->Problem() : "";
        // A problem of the course itself comes first and hides those of the graph, so an area
        // yields at most one fault.
        if (fault.empty() && !areas[i]->Skip) fault = FindDeadEnd(*areas[i], *areas[i + 1]);
        if (!fault.empty()) faults.push_back(fmt::format("{}: {}", areas[i]->Object().Path(), fault));
    }
    return faults;
}

std::vector<std::string> CheckRaces() {
    // The wait below ends after 1000 frames of 0.1 s, so a world that never gets ready cannot hang
    // the check.
    Game::Start();
    // A world's objects count on the managers being ready.
    for (int frame = 0; frame < 1000 && !WorldLoaderC_VKT::Ins()->IsInitialized(); ++frame)
        Engine::Current().Frame(0.1);

    std::vector<std::string> faults;
    for (const ChapterData_VKT* chapter : DataManagerC_VKT::Ins()->Worlds->Datas) {
        Scene::LoadNow(chapter->Name);
        for (const CheckPointManagerC_VKT* world : Scene::FindAll<CheckPointManagerC_VKT>()) {
            for (const std::string& fault : FindRaceFaults(*world))
                faults.push_back(fmt::format("Scenes/{}.yaml: {}", chapter->Name, fault));
        }
    }
    return faults;
}
