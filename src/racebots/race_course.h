#pragma once

#include <optional>
#include <string>
#include <vector>

#include "racebots/way_finder.h"
#include "world/flow/autopilot_route.h"

namespace NPBot {

class AreaPointGroup;

/// Makes the point groups, links and places to fall of the area on its object, from a list of steps: its own, or else
/// those of the room's `AutopilotRoute`. Where runners cannot follow, it ends the area early.
class RaceCourse : public Component {
public:
    static void Describe(Fields<RaceCourse>& fields);

    /// In its first frame at the latest, when all the world's surfaces are there. Later calls do nothing.
    void Lay();
    /// Why the area ends earlier than its author meant; empty when it does not.
    const std::string& Problem() const { return problem; }

private:
    struct Leg {
        Vector3 from, to;
        std::vector<WayFinder::Crossing> crossings;
    };

    void OnStart() override { Lay(); }
    std::vector<Leg> Trace();
    AreaPointGroup& AddGroup(Vector3 middle, Vector3 direction, std::initializer_list<float> offsets);
    void AddLink(const WayFinder::Crossing& crossing);
    /// Without it, runners would walk where they are to vault.
    void AddHurdle(const WayFinder::Crossing& vault);
    SceneObject& AddObject(std::string_view name, Vector3 position);

    std::vector<AutopilotRoute::Step> steps;
    std::optional<int> leaveAfter;  ///< How many of the steps runners follow.

    std::string problem;
};

}  // namespace NPBot
