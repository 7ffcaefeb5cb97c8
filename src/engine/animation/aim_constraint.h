#pragma once

#include "engine/scene/component.h"

/// Turns a joint that the animator poses in every frame, such as a head, towards a target.
class AimConstraint : public Component {
public:
    static void Describe(Fields<AimConstraint>& fields);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> target;
    float maxAngle = 70;  ///< Degrees from the animated pose.
};
