/*
 * Runs in the late update, after the animator has posed the joint, and turns it from that pose
 * towards the target by at most maxAngle.
 */
#include "engine/animation/aim_constraint.h"

#include "engine/content/fields.h"

void AimConstraint::Describe(Fields<AimConstraint>& fields) {
    fields.Add("target", &AimConstraint::target).Required();
    fields.Add("maxAngle", &AimConstraint::maxAngle).Between(0, 180);
}

void AimConstraint::OnLateUpdate() {
    const Quaternion aim = Math::LookRotation(target->Position() - Object().Position());
    Object().SetRotation(Math::RotateTowards(Object().Rotation(), aim, maxAngle));
}
