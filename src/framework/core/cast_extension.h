#pragma once

#include "engine/physics/physics.h"

/// An authored probe, in the axes of the object that it belongs to.
struct CastConfig {
    static void Describe(Fields<CastConfig>& fields);

    LayerMask Layer;
    float Distance = 0;
    Vector3 StartOffset;
    Vector3 Direction;
    Color GizmosColor;
};

struct SphereCastConfig : CastConfig {
    static void Describe(Fields<SphereCastConfig>& fields);

    float Radius = 0;
};

struct CastResultData {
    RaycastHit Hit;  ///< Empty after a miss.
    bool IsHit = false;
};

/// Casts whose direction and offset are in the target's own axes, whatever its scale.
namespace CastExtension {

/// Every cast overwrites and returns this one result: read or copy it before the next.
const CastResultData& Result();

Vector3 GetStartPoint(const SceneObject& target, Vector3 offset);
const CastResultData& SphereCast(const SceneObject& target, Vector3 direction, Vector3 offset, float radius,
                                 float distance, LayerMask layers, TriggerInteraction triggers);
/// Never meets a trigger.
const CastResultData& RayCast(const SceneObject& target, Vector3 direction, Vector3 offset, float distance,
                              LayerMask layers);

void DrawRay(const SceneObject& target, Vector3 direction, Vector3 offset, float distance, Color color);
void DrawSphere(const SceneObject& target, float radius, Vector3 direction, Vector3 offset, float distance,
                Color color);

}  // namespace CastExtension
