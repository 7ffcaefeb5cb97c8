/*
 * Bends each arm in the late update as a chain of two bones, starting from the pose it finds. The
 * elbow's place is worked out from the bone lengths and the distance to the goal, then the upper
 * bone is aimed at it and the lower one at the goal. Weights of 0 leave that pose as it is.
 */
#include "engine/animation/body_ik.h"

#include <cmath>

#include "engine/content/fields.h"

namespace {

/// Turns a bone the shortest way that brings its `tip` in line with `goal`.
void Aim(SceneObject& bone, const SceneObject& tip, Vector3 goal) {
    const Vector3 from = Math::Normalized(tip.Position() - bone.Position());
    const Vector3 to = Math::Normalized(goal - bone.Position());
    // Coinciding points give no direction, so the bone then keeps its rotation.
    if (from != Vector3{} && to != Vector3{}) bone.SetRotation(Quaternion{from, to} * bone.Rotation());
}

}  // namespace

void BodyIk::Effector::Describe(Fields<Effector>& fields) {
    fields.Add("hand", &Effector::hand).Required();
    fields.Check("hand", "must hang under two bones",
                 [](const Effector& effector) { return effector.hand->Parent() && effector.hand->Parent()->Parent(); });
}

void BodyIk::Describe(Fields<BodyIk>& fields) {
    fields.Add("rightHand", &BodyIk::rightHand).Required();
    fields.Add("leftHand", &BodyIk::leftHand).Required();
}

void BodyIk::OnLateUpdate() {
    for (const Effector* effector : {&rightHand, &leftHand}) effector->Solve(-Object().Forward() - Object().Up());
}

void BodyIk::Effector::Solve(Vector3 elbowDirection) const {
    if (positionWeight > 0) {
        SceneObject& forearm = *hand->Parent();
        SceneObject& arm = *forearm.Parent();
        const Vector3 shoulder = arm.Position();
        const Vector3 goal = Math::Lerp(hand->Position(), position, positionWeight);
        const float upper = glm::distance(shoulder, forearm.Position());
        const float lower = glm::distance(forearm.Position(), hand->Position());
        const float reach = std::max(glm::distance(shoulder, goal), 1e-4f);

        const Vector3 line = (goal - shoulder) / reach;
        const Vector3 side = Math::Normalized(elbowDirection - line * glm::dot(elbowDirection, line));
        // By the law of cosines, how far along the line the elbow lies. Bones of 3 and 4 with a
        // reach of 5 give 1.8 along and 2.4 aside. A goal out of reach clamps to `upper`, which
        // leaves 0 aside and a straight arm.
        const float along = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
        Aim(arm, forearm, shoulder + line * along + side * std::sqrt(upper * upper - along * along));
        // Second, because turning the arm has moved the forearm and the hand.
        Aim(forearm, *hand, goal);
    }
    // Last, as aiming the bones turns the hand with them.
    if (rotationWeight > 0) hand->SetRotation(Math::Lerp(hand->Rotation(), rotation, rotationWeight));
}
