#pragma once

#include "engine/scene/component.h"

/// The camera's pivot on the player. Drags turn it, and it carries the point that the camera follows.
class Rotator_VKT : public Component {
public:
    static void Describe(Fields<Rotator_VKT>& fields);

    SceneObject& CFT() const { return *cft; }
    float MaxAngle() const { return isTPS ? maxAngleXTPS : maxAngleXFPS; }

    /// A drag, in pixels: up looks up, right turns right.
    void UpdateInput(float dx, float dy);
    /// One frame's turn towards the target angles.
    void UpdateRotation();
    void UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1);
    void ToggleView(bool isThirdPerson);
    /// Takes the camera back, behind the player; blending when `smooth`.
    void Refocus(bool smooth);
    void SetAngleX(float angle);
    void SetTargetAngleX(float angle) { targetAngle.x = angle; }
    /// From the sensitivity setting, 0 to 1.
    void UpdateRotateStrength(float percent);

private:
    void OnStart() override;
    void OnUpdate() override;

    float baseRotateStrength = 0.2f, rotateStrengthRange = 0.1f;  ///< Degrees a pixel: the middle, and half the span.
    float rotateSpeed = 20, cftUpdateSpeed = 10;                  ///< Easing rates, a second.
    float minAngleX = -88, maxAngleXTPS = 88, maxAngleXFPS = 60;  ///< Positive looks down.
    Ref<SceneObject> cft;
    /// Where `cft` lies in the first person.
    Vector3 normalCftPos, climbLadderCftPos, climbCftPos, climbStep1CftPos;

    Vector3 targetAngle, cftTargetPos;
    float rotateStrength = 0;
    bool isTPS = false;
};
