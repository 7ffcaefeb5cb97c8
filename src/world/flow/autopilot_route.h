#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// The way through a room, for the driver's autopilot to prove that it can be played. The runners' course
/// follows it too. It lies on the object that holds the room's checkpoint; docs/driver.md describes the steps.
class AutopilotRoute : public Component {
public:
    static void Describe(Fields<AutopilotRoute>& fields);

    /// A point in the room's space, or wherever an object is at the moment.
    struct Place {
        Vector3 point;
        Ref<SceneObject> object;

        Vector3 PositionIn(const SceneObject& room) const;
    };

    /// Gives exactly one of the fields from `go` to `off`.
    struct Step {
        static void Describe(Fields<Step>& fields);
        /// Where it leads; none for one that waits.
        std::optional<Vector3> TargetIn(const SceneObject& room) const;

        std::optional<Place> go, jump, bounce, fly;
        std::optional<float> wait;
        std::string press;
        Ref<SceneObject> until, on, off;

        std::optional<Place> near, far;  ///< What `until` waits for.
        std::optional<float> from;       ///< Jumps this far from the target, not at the edge.
        Vector3 offset;                  ///< From the target, in the room's axes.
        float within = 0.45f;
    };

    Vector3 PositionOf(const Place& place) const { return place.PositionIn(Object()); }
    std::optional<Vector3> TargetOf(const Step& step) const { return step.TargetIn(Object()); }

    void OnDrawMarkers() override;

    std::vector<Step> steps;
};
