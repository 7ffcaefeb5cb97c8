/*
 * Keeps the collision world informed of each collider: it is added when switched on, removed when
 * switched off, and marked stale when it moves or a field changes. The volume is not worked out
 * here but by the world's next query, so many changes in a row cost one update. Markers ask for
 * the volume directly.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/physics/collision_world.h"
#include "engine/render/markers.h"

using namespace Geometry;

namespace {

void Outline(const Capsule& capsule, Color color) {
    Markers::WireCapsule(capsule.a, capsule.b, static_cast<float>(capsule.radius), color);
}

void Outline(const Box& box, Color color) {
    Markers::WireBox(box.center, box.half * 2.0, glm::quat_cast(glm::mat3{box.axes}), color);
}

void Outline(const Triangle& triangle, Color color) {
    Markers::Line(triangle.a, triangle.b, color);
    Markers::Line(triangle.b, triangle.c, color);
    Markers::Line(triangle.c, triangle.a, color);
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger);
    fields.Add("center", &Collider::center);
}

void Collider::OnDrawMarkers() {
    if (!IsActiveAndEnabled()) return;
    const Color color = isTrigger ? Color{1, 0.8f, 0.1f} : Color{0.2f, 1, 0.3f};
    for (const Convex& piece : WorldVolume().pieces)
        std::visit([&](const auto& known) { Outline(known, color); }, piece);
}

void Collider::OnEnable() {
    // Trigger contacts store this count, so a collider that went off and on again between two
    // steps is told from one that stayed on.
    ++timesEnabled;
    Subsystem<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() { Subsystem<CollisionWorld>().Remove(*this); }

void Collider::OnMoved() {
    // While it is off there is no entry to mark, and adding it marks it anyway.
    if (slot >= 0) Subsystem<CollisionWorld>().MarkStale(*this);
}

void KinematicBody::OnEnable() { Subsystem<CollisionWorld>().AddBody(Object()); }
void KinematicBody::OnDisable() { Subsystem<CollisionWorld>().RemoveBody(Object()); }
