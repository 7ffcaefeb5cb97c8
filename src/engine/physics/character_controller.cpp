/*
 * Moves an upright capsule among the colliders around it and reports what stopped it. One query
 * gathers the neighbours: the solid ones become obstacles of a Walker, which leaves overlaps
 * before it works out the way, and the triggers are then swept along that way. The grounded state
 * of one move is handed to the next.
 */
#include "engine/physics/character_controller.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/physics/walker.h"
#include "engine/scene/scene_object.h"

using namespace Geometry;

namespace {

/// Less than this is rounding, and would let a character at rest creep.
constexpr double ShortestMove = 1e-4;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Inherit<CapsuleCollider>();
    fields.Add("stepOffset", &CharacterController::stepOffset).AtLeast(0);
    fields.Add("slopeLimit", &CharacterController::slopeLimit).Between(0, 85);
    fields.Add("skinWidth", &CharacterController::skinWidth).AtLeast(0.002);
    fields.Add("collidesWith", &CharacterController::collidesWith);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    // A NaN or infinite motion, or one so long that its square overflows, is dropped before it can
    // reach the position. The grounded state stays as it was.
    if (!IsActiveAndEnabled() || !std::isfinite(Math::SqrLength(motion))) return {};
    const Capsule body = std::get<Capsule>(WorldVolume().pieces.front());

    // Slopes can lengthen the way, and a push can add to it.
    const Bounds reach = BoundsOf(body.Grown(2 * glm::length(motion) + stepOffset + 2 * body.radius));
    // Nothing is filtered out yet, since one list serves both obstacles and triggers. With the
    // default sizes at scale 1, a motion of 0.1 looks 0.2 + 0.3 + 1 = 1.5 beyond the capsule.
    const auto around = Subsystem<CollisionWorld>().Near(reach, LayerMask::All(), TriggerInteraction::Collide);
    Walker walker{*this, body.Grown(skinWidth)};
    for (const auto* entry : around) {
        if (IsStoppedBy(*entry->collider)) walker.AddObstacle(entry->volume, reach);
    }
    walker.LeaveOverlaps();
    walker.Move(motion, isGrounded);
    isGrounded = walker.Flags().below;

    const Point way = walker.Travelled();
    if (glm::length(way) < ShortestMove) return walker.Flags();
    for (const auto* entry : around) {
        if (!entry->collider->IsTrigger() || entry->body == &Object()) continue;
        // Swept straight from start to end and without the skin. The early return above keeps a
        // zero way from being normalized.
        if (entry->volume.Cast(body, glm::normalize(way), glm::length(way))) {
            Subsystem<TriggerContacts>().NotePassage(*this, *entry->collider);
        }
    }
    Object().SetPosition(Object().Position() + Vector3{way});
    return walker.Flags();
}

Volume CharacterController::WorldVolume() const {
    // It stays upright over its feet on a parent that rocks.
    const Vector3 rise = Math::Up * Center().y * Object().WorldScale().y;
    return VolumeAround(Object().TransformPoint(Math::Flat(Center())) + rise, Math::Up);
}

void CharacterController::OnEnable() {
    CapsuleCollider::OnEnable();
    Subsystem<CollisionWorld>().AddBody(Object());
    isGrounded = false;
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    Subsystem<CollisionWorld>().RemoveBody(Object());
}

// The character's own capsule is in the collision world as well, and would be an obstacle to
// itself if it were not passed over.
bool CharacterController::IsStoppedBy(const Collider& other) const {
    return !other.IsTrigger() && collidesWith.Has(other.Object().GetLayer()) && !other.Object().IsUnder(Object());
}
