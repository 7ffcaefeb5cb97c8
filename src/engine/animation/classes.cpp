/*
 * Adds the animation assets and components to the registry that the caller passes in.
 */
#include "engine/animation/classes.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/animation/body_ik.h"
#include "engine/content/class_registry.h"

void RegisterAnimationClasses(ClassRegistry& registry) {
    registry.Add<AnimationClip, AnimatorController, Animator, AimConstraint, BodyIk>();
}
