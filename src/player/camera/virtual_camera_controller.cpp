/*
 * Keeps one virtual camera of a ring enabled and points it at a target. A smooth change moves on
 * to the next camera, which gives the camera brain two views to blend. Distance and field of view
 * go to the whole ring, so a switch changes neither. Shakes drive the noise of the current camera
 * and then fade it out. SetUp must have run before other methods use currentCamera.
 */
#include "player/camera/virtual_camera_controller.h"

#include "data/data_manager.h"
#include "data/records/game_configs.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "engine/tween/tweens.h"
#include "world/flow/gameplay_manager.h"

void VirtualCameraController_VKT::Describe(Fields<VirtualCameraController_VKT>& fields) {
    fields.Add("mainCamera", &VirtualCameraController_VKT::mainCamera).Required();
    fields.Add("cameras", &VirtualCameraController_VKT::cameras).NotEmpty();
    fields.Add("minFOV", &VirtualCameraController_VKT::minFOV).Between(10, 150);
    fields.Add("maxFOV", &VirtualCameraController_VKT::maxFOV).Between(10, 150);
    fields.Add("bigShakeMagnitude", &VirtualCameraController_VKT::bigShakeMagnitude).AtLeast(0);
    fields.Add("smallShakeMagnitude", &VirtualCameraController_VKT::smallShakeMagnitude).AtLeast(0);
    fields.Add("smallShakeDuration", &VirtualCameraController_VKT::smallShakeDuration).AtLeast(0);
}

void VirtualCameraController_VKT::SetUp() {
    Singleton::SetUp();
    // ToggleCollider reaches only the colliders found here, not ones added later.
    for (CameraCollider* collider : Object().GetAllInChildren<CameraCollider>()) colliders.push_back(collider);
    for (const Ref<VirtualCamera>& camera : cameras) camera->SetEnabled(false);
    // The first camera matches currentCameraIndex, which starts at 0. The list must not be empty,
    // here or for the modulo in SwitchCamera.
    currentCamera = cameras.front();
    currentCamera->SetEnabled(true);
}

void VirtualCameraController_VKT::OnStart() {
    UpdateFovSetting(DataManagerC_VKT::Ins()->FOVSeting());
    DataManagerC_VKT::OnChangeFOV.Subscribe(this, &VirtualCameraController_VKT::UpdateFovSetting);
}

void VirtualCameraController_VKT::OnUpdate() {
    if (Input::WasPressed(Key::Z)) CameraBigShake(1);  // a development key
}

void VirtualCameraController_VKT::SetCameraFollow(SceneObject& target, bool smooth) {
    // The switch comes first, so that the target goes to the new camera and the old one keeps its
    // view as the start of the blend.
    if (smooth) SwitchCamera();
    currentCamera->SetFollow(&target);
    currentCamera->SetLookAt(&target);
}

void VirtualCameraController_VKT::SwitchCamera() {
    currentCamera->SetEnabled(false);
    // Wraps round: with two cameras, index 1 goes to (1 + 1) % 2 = 0. A single camera is just
    // switched off and on.
    currentCameraIndex = (currentCameraIndex + 1) % cameras.size();
    currentCamera = cameras[currentCameraIndex];
    currentCamera->SetEnabled(true);
}

bool VirtualCameraController_VKT::IsFollowing(const SceneObject& target) const {
    return currentCamera->Follow() == &target;
}

void VirtualCameraController_VKT::SetFollowDistance(float distance) {
    for (const Ref<VirtualCamera>& camera : cameras) camera->SetFramingDistance(distance);
}

void VirtualCameraController_VKT::ResetBaseViewDistance() {
    SetFollowDistance(GameplayManager_VKT::Ins()->GetViewConfig(DataManagerC_VKT::Ins()->IsTPS()).CameraDistance);
}

// With the limits 50 and 80, a setting of 0.5 gives 65 degrees.
void VirtualCameraController_VKT::UpdateFovSetting(float percent) { SetFOV(Math::Lerp(minFOV, maxFOV, percent)); }

void VirtualCameraController_VKT::SetFOV(float degrees) {
    for (const Ref<VirtualCamera>& camera : cameras) camera->SetFieldOfView(degrees);
}

void VirtualCameraController_VKT::ToggleCollider(bool on) {
    for (const Ref<CameraCollider>& collider : colliders) collider->SetEnabled(on);
}

float VirtualCameraController_VKT::TimeChangeCamera() const { return mainCamera->DefaultBlendTime(); }

void VirtualCameraController_VKT::CameraBigShake(float duration) { StartRoutine(IEShake(bigShakeMagnitude, duration)); }

void VirtualCameraController_VKT::CameraSmallShake() { StartRoutine(IEShake(smallShakeMagnitude, smallShakeDuration)); }

Routine VirtualCameraController_VKT::IEShake(float magnitude, float duration) {
    CameraNoise* live = currentCamera->Object().Get<CameraNoise>();
    // A camera without noise is not shaken, and an earlier shake is left to end by itself.
    if (!live) co_return;
    // Otherwise a camera that was shaken before a switch would shake for good.
    if (_channelPerlin && _channelPerlin != live) ResetNoise();
    _channelPerlin = live;
    // Replaces the amplitude instead of adding to it, so shakes do not pile up.
    live->SetAmplitude(magnitude);
    co_await Wait::Seconds(duration);
    ResetNoise();
}

// Fades the last shaken noise to zero over one second. It needs _channelPerlin to be set, which
// IEShake sees to before both of its calls.
void VirtualCameraController_VKT::ResetNoise() {
    CameraNoise& noise = *_channelPerlin;
    // The lambdas hold the noise itself and not the member, so a fade keeps to its camera when
    // _channelPerlin moves on to another.
    const auto get = [&noise] { return noise.Amplitude(); };
    const auto set = [&noise](float amplitude) { noise.SetAmplitude(amplitude); };
    Tweens::To(this, noise, get, set, 0.0f, 1);
}
