#pragma once

#include "engine/physics/colliders.h"
#include "engine/scene/layer.h"

/// What stopped a move.
struct CollisionFlags {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// An upright capsule that is moved by hand and stopped by every solid collider but those on and below its own object.
/// It acts as a `KinematicBody`. Switched off it keeps its trigger contacts; switched on again it exits what it has
/// left and enters afresh what it touches. Its object may be placed directly at any time.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Fields<CharacterController>& fields);

    /// Leaves whatever has moved into it, then goes as far as it can: it slides along walls and down steep slopes,
    /// takes steps, and follows the ground downhill. It also enters the triggers that it passes through on the way.
    /// Does nothing while switched off.
    CollisionFlags Move(Vector3 motion);
    /// Whether the latest move ended on something it can stand on.
    bool IsGrounded() const { return isGrounded; }

    float StepOffset() const { return stepOffset; }
    float SlopeLimit() const { return slopeLimit; }
    Volume WorldVolume() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool KeepsContactsWhileOff() const override { return true; }
    bool IsStoppedBy(const Collider& other) const;

    float stepOffset = 0.3f;  ///< The highest step that it walks up.
    float slopeLimit = 45;    ///< Degrees of the steepest slope that it walks up and stands on.
    float skinWidth = 0.01f;  ///< The gap that it keeps to everything, the ground included.
    LayerMask collidesWith = LayerMask{Layer::Runner, Layer::Sensor, Layer::Camera, Layer::Preview}.Inverted();
    bool isGrounded = false;
};
