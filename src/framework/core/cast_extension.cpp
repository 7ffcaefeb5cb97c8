/*
 * Runs physics casts described in a target object's own axes and draws matching debug shapes. Each
 * cast turns its offset and direction into world space, queries physics and passes the optional
 * hit to Store, which fills the slot that Result reads. The drawing functions place their ends
 * with the same GetStartPoint, so they follow the target as the casts do.
 */
#include "framework/core/cast_extension.h"

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/render/markers.h"
#include "engine/scene/scene_object.h"
#include "framework/core/gizmos.h"

void CastConfig::Describe(Fields<CastConfig>& fields) {
    fields.Add("Layer", &CastConfig::Layer);
    fields.Add("Distance", &CastConfig::Distance).AtLeast(0);
    fields.Add("StartOffset", &CastConfig::StartOffset);
    fields.Add("Direction", &CastConfig::Direction);
    fields.Add("GizmosColor", &CastConfig::GizmosColor);
}

void SphereCastConfig::Describe(Fields<SphereCastConfig>& fields) {
    fields.Inherit<CastConfig>();
    fields.Add("Radius", &SphereCastConfig::Radius).AtLeast(0);
}

namespace CastExtension {
namespace {

EngineLocal<CastResultData> result;

// A miss stores a default hit with IsHit false, so nothing of an earlier cast lingers.
const CastResultData& Store(const std::optional<RaycastHit>& hit) {
    result = {hit.value_or(RaycastHit{}), hit.has_value()};
    return *result;
}

}  // namespace

const CastResultData& Result() { return *result; }

// Only rotation and position apply. For a target at (10, 0, 0) turned 180 degrees about Y, offset
// (0, 1, 2) gives (10, 1, -2).
Vector3 GetStartPoint(const SceneObject& target, Vector3 offset) {
    return target.Position() + target.Rotation() * offset;
}

const CastResultData& SphereCast(const SceneObject& target, Vector3 direction, Vector3 offset, float radius,
                                 float distance, LayerMask layers, TriggerInteraction triggers) {
    return Store(Physics::SphereCast(GetStartPoint(target, offset), radius, target.Rotation() * direction, distance,
                                     layers, triggers));
}

const CastResultData& RayCast(const SceneObject& target, Vector3 direction, Vector3 offset, float distance,
                              LayerMask layers) {
    return Store(Physics::Raycast(GetStartPoint(target, offset), target.Rotation() * direction, distance, layers,
                                  TriggerInteraction::Ignore));
}

void DrawRay(const SceneObject& target, Vector3 direction, Vector3 offset, float distance, Color color) {
    // The far end is worked out in local axes and then rotated as a whole. The direction's length
    // counts here: length 2 with distance 3 draws a line of 6.
    Markers::Line(GetStartPoint(target, offset), GetStartPoint(target, offset + direction * distance), color);
}

void DrawSphere(const SceneObject& target, float radius, Vector3 direction, Vector3 offset, float distance,
                Color color) {
    // A sphere swept along a straight line fills a capsule, hence this shape.
    GizmosExtension::DrawCapsule(GetStartPoint(target, offset), GetStartPoint(target, offset + direction * distance),
                                 radius, color);
}

}  // namespace CastExtension
