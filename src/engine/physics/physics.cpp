/*
 * Answers casts and overlaps in two stages: the collision world lists the colliders whose bounds
 * touch the region, then each volume is tested exactly. A ray is a very thin sphere and a sphere
 * is a capsule with equal ends, so all four queries come down to one cast and one overlap test.
 */
#include "engine/physics/physics.h"

#include "engine/core/engine.h"
#include "engine/physics/collision_world.h"

using namespace Geometry;

namespace Physics {
namespace {

/// Stands in for an endless cast.
constexpr double LongestCast = 1e5;

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                                  TriggerInteraction triggers) {
    return SphereCast(origin, 0, direction, distance, layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float distance, LayerMask layers,
                                     TriggerInteraction triggers) {
    // Written as a negation so that a NaN distance is turned away as well.
    if (Math::Normalized(direction) == Vector3{} || !(distance > 0)) return std::nullopt;
    const Point along = glm::normalize(Point{direction});
    // An infinite distance would make the bounds below infinite or NaN, so it is cut to the
    // longest cast.
    const double length = std::min<double>(distance, LongestCast);
    const Capsule sphere{origin, origin, std::max<double>(radius, RayRadius)};
    // The path is straight, so the box around its first and last position holds everything between
    // them.
    const Bounds reach = BoundsOf(sphere).Joined(BoundsOf(sphere.Moved(along * length)));

    std::optional<Impact> first;
    Collider* struck = nullptr;
    for (const auto* entry : Subsystem<CollisionWorld>().Near(reach, layers, triggers)) {
        const std::optional<Impact> impact = entry->volume.Cast(sphere, along, length);
        // On equal distances the earlier one stays, and as the list is in the order of making, the
        // older collider wins each time.
        if (!impact || (first && first->distance <= impact->distance)) continue;
        first = impact;
        struck = entry->collider;
    }
    if (!first) return std::nullopt;
    return RaycastHit{first->point, first->normal, static_cast<float>(first->distance), struck};
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers, TriggerInteraction triggers) {
    return OverlapCapsule(center, center, radius, layers, triggers);
}

std::vector<Collider*> OverlapCapsule(Vector3 a, Vector3 b, float radius, LayerMask layers,
                                      TriggerInteraction triggers) {
    const Capsule capsule{a, b, radius};
    std::vector<Collider*> found;
    for (const auto* entry : Subsystem<CollisionWorld>().Near(BoundsOf(capsule), layers, triggers)) {
        if (entry->volume.Overlaps(capsule)) found.push_back(entry->collider);
    }
    return found;
}

}  // namespace Physics
