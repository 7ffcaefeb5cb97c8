/*
 * Reads a room's route from content, checks each step, and turns steps into world positions. A
 * step either leads to a place or waits for something, and the first kind gives a target that the
 * markers join into a path.
 */
#include "world/flow/autopilot_route.h"

#include "engine/content/fields.h"
#include "engine/render/markers.h"

template <>
struct Codec<AutopilotRoute::Place> {
    static void Read(Reader& reader, const Value& value, AutopilotRoute::Place& out) {
        // A list is a point in the room's space; any other value is looked up as an object.
        if (value.IsList()) return Codec<Vector3>::Read(reader, value, out.point);
        out.object = &reader.FindObject(value);
    }
    static Value Write(const AutopilotRoute::Place& place) { return Codec<Vector3>::Write(place.point); }
};

void AutopilotRoute::Step::Describe(Fields<Step>& fields) {
    fields.Add("go", &Step::go);
    fields.Add("jump", &Step::jump);
    fields.Add("bounce", &Step::bounce);
    fields.Add("fly", &Step::fly);
    fields.Add("wait", &Step::wait).AtLeast(0);
    fields.Add("press", &Step::press);
    fields.Add("until", &Step::until);
    fields.Add("on", &Step::on);
    fields.Add("off", &Step::off);
    fields.Add("near", &Step::near);
    fields.Add("far", &Step::far);
    fields.Add("from", &Step::from).AtLeast(0);
    fields.Add("offset", &Step::offset);
    fields.Add("within", &Step::within).Positive();
    fields.Check("", "a step does exactly one thing", [](const Step& step) {
        // Each term is 0 or 1, so a step with both go and press sums to 2 and is refused. A wait
        // of 0 still counts as given, as the test is on the optional and not on its number.
        const int moves = !!step.go + !!step.jump + !!step.bounce + !!step.fly;
        return moves + !!step.wait + !step.press.empty() + !!step.until + !!step.on + !!step.off == 1;
    });
    fields.Check("until", "goes with one of near and far",
                 [](const Step& step) { return !!step.near + !!step.far == !!step.until; });
}

void AutopilotRoute::Describe(Fields<AutopilotRoute>& fields) {
    fields.Add("steps", &AutopilotRoute::steps).NotEmpty();
}

Vector3 AutopilotRoute::Place::PositionIn(const SceneObject& room) const {
    return object ? object->Position() : room.TransformPoint(point);
}

std::optional<Vector3> AutopilotRoute::Step::TargetIn(const SceneObject& room) const {
    for (const std::optional<Place>& place : {go, jump, bounce, fly}) {
        // The offset turns with the room even when the place is an object, whose own rotation
        // plays no part.
        if (place) return place->PositionIn(room) + room.Rotation() * offset;
    }
    return std::nullopt;
}

void AutopilotRoute::OnDrawMarkers() {
    const Color run{1, 1, 1}, leap{1, 0.5f, 0};
    Vector3 from = Object().Position();
    for (const Step& step : steps) {
        const std::optional<Vector3> to = TargetOf(step);
        if (!to) continue;
        // The exchange yields the last target and stores the new one, so each line starts where
        // the one before ended. Steps without a target leave the chain as it is.
        Markers::Line(std::exchange(from, *to) + Math::Up * 0.2f, *to + Math::Up * 0.2f, step.go ? run : leap);
        Markers::Sphere(*to, 0.15f, step.go ? run : leap);
    }
}
