/*
 * Turns the camera pivot and moves the point that the camera follows. UpdateInput changes only the
 * target angles, and UpdateRotation eases the pivot towards them when its caller asks for it each
 * frame. The follow point eases by itself in OnUpdate, towards the place that UpdateClimbState
 * picked. Refocus ties the camera to that point and resets the angles.
 */
#include "player/camera/rotator.h"

#include "data/data_manager.h"
#include "data/records/game_configs.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/core/transform_extension.h"
#include "player/camera/virtual_camera_controller.h"
#include "world/flow/gameplay_manager.h"

void Rotator_VKT::Describe(Fields<Rotator_VKT>& fields) {
    fields.Add("baseRotateStrength", &Rotator_VKT::baseRotateStrength).Positive();
    fields.Add("rotateStrengthRange", &Rotator_VKT::rotateStrengthRange).AtLeast(0);
    fields.Add("rotateSpeed", &Rotator_VKT::rotateSpeed).Positive();
    fields.Add("cftUpdateSpeed", &Rotator_VKT::cftUpdateSpeed).Positive();
    fields.Add("minAngleX", &Rotator_VKT::minAngleX).Between(-90, 0);
    fields.Add("maxAngleXTPS", &Rotator_VKT::maxAngleXTPS).Between(0, 90);
    fields.Add("maxAngleXFPS", &Rotator_VKT::maxAngleXFPS).Between(0, 90);
    fields.Add("cft", &Rotator_VKT::cft).Required();
    fields.Add("normalCftPos", &Rotator_VKT::normalCftPos);
    fields.Add("climbLadderCftPos", &Rotator_VKT::climbLadderCftPos);
    fields.Add("climbCftPos", &Rotator_VKT::climbCftPos);
    fields.Add("climbStep1CftPos", &Rotator_VKT::climbStep1CftPos);
}

void Rotator_VKT::OnStart() {
    Refocus(false);
    // The saved sensitivity is applied by hand once; the event brings later changes.
    UpdateRotateStrength(DataManagerC_VKT::Ins()->SensitiveSeting());
    DataManagerC_VKT::OnChangeSensitive.Subscribe(this, &Rotator_VKT::UpdateRotateStrength);
}

void Rotator_VKT::OnUpdate() {
    // Covers a share of the remaining way: at rate 10 and 60 frames a second, about a sixth each
    // frame.
    cft->SetLocalPosition(Math::Lerp(cft->LocalPosition(), cftTargetPos, Time::Delta() * cftUpdateSpeed));
}

void Rotator_VKT::UpdateRotateStrength(float percent) {
    // With 0.2 and 0.1, a setting of 0 gives 0.1 degrees a pixel, 0.5 gives 0.2 and 1 gives 0.3.
    rotateStrength = baseRotateStrength + Math::Lerp(-rotateStrengthRange, rotateStrengthRange, percent);
}

void Rotator_VKT::UpdateInput(float dx, float dy) {
    // Pitch is limited and yaw is not. At 0.2 degrees a pixel, a drag of 100 pixels up takes 18 to
    // -2.
    targetAngle.x = std::clamp(targetAngle.x - dy * rotateStrength, minAngleX, MaxAngle());
    targetAngle.y += dx * rotateStrength;
}

void Rotator_VKT::UpdateRotation() {
    Object().SetLocalRotation(
        Math::Lerp(Object().LocalRotation(), Math::Euler(targetAngle), rotateSpeed * Time::Delta()));
}

void Rotator_VKT::UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1) {
    // The climbing places are for the first person only; in the third person the last target
    // stays.
    if (isTPS) return;
    if (isClimbing) {
        cftTargetPos = isClimbingStep1 ? climbStep1CftPos : climbCftPos;
    } else {
        cftTargetPos = isClimbLadder ? climbLadderCftPos : normalCftPos;
    }
}

void Rotator_VKT::ToggleView(bool isThirdPerson) {
    isTPS = isThirdPerson;
    Object().SetLocalPosition(GameplayManager_VKT::Ins()->GetViewConfig(isThirdPerson).CFTLocalPosition);
}

void Rotator_VKT::Refocus(bool smooth) {
    VirtualCameraController_VKT::Ins()->ResetBaseViewDistance();
    VirtualCameraController_VKT::Ins()->SetCameraFollow(*cft, smooth);
    // The target looks 18 degrees down while the pivot itself is reset at once, so later
    // UpdateRotation calls ease into the tilt.
    targetAngle = {18, 0, 0};
    Object().SetLocalRotation({});
}

void Rotator_VKT::SetAngleX(float angle) {
    // Target and pivot change together, or the next UpdateRotation would turn the pivot back. The
    // angle is not clamped here, but the next UpdateInput does so.
    targetAngle.x = angle;
    LumoExtension::TransformExtension::SetLocalEulerAngleX(Object(), angle);
}
