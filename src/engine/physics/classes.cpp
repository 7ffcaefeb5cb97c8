/*
 * Adds the concrete physics components to the given registry; the abstract Collider, which has no
 * volume of its own, is left out.
 */
#include "engine/physics/classes.h"

#include "engine/content/class_registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/mesh_collider.h"

void RegisterPhysicsClasses(ClassRegistry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, EdgeCollider2D, KinematicBody,
                 CharacterController>();
}
