#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

/// Whether a query meets trigger colliders.
enum class TriggerInteraction { Collide, Ignore };

struct RaycastHit {
    Vector3 point;       ///< On the collider's surface.
    Vector3 normal;      ///< For a sphere that meets an edge, from the edge to the sphere's centre.
    float distance = 0;  ///< How far the ray or the sphere's centre went.
    Ref<Collider> collider;
};

/// Queries among the enabled colliders, where their objects are now. A cast gives the nearest hit and ignores what it
/// overlaps at its start; its direction may have any length, and a zero one hits nothing. An overlap lists colliders in
/// the order they were made.
namespace Physics {

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  LayerMask layers = LayerMask::All(),
                                  TriggerInteraction triggers = TriggerInteraction::Collide);
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float distance,
                                     LayerMask layers = LayerMask::All(),
                                     TriggerInteraction triggers = TriggerInteraction::Collide);

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All(),
                                     TriggerInteraction triggers = TriggerInteraction::Collide);
/// `a` and `b` are the centres of the two end spheres.
std::vector<Collider*> OverlapCapsule(Vector3 a, Vector3 b, float radius, LayerMask layers = LayerMask::All(),
                                      TriggerInteraction triggers = TriggerInteraction::Collide);

}  // namespace Physics
