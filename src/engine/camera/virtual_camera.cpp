/*
 * Films the world through virtual cameras. In the cameras phase `CameraBrain::Drive` asks the
 * virtual camera enabled last for its shot, blends it with the shot held at the last switch, and
 * writes the result to its own object and `Camera`. `Film` places the virtual camera behind its
 * follow target, lets a `CameraCollider` shorten the distance, and adds the turn of a
 * `CameraNoise` last.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace {

EngineLocal<std::vector<VirtualCamera*>> runningCameras;

CameraShot Blend(const CameraShot& from, const CameraShot& to, float t) {
    return {Math::Mix(from.position, to.position, t), Math::Mix(from.rotation, to.rotation, t),
            Math::Mix(from.fieldOfView, to.fieldOfView, t)};
}

// A component that is switched off counts as absent.
template <class T>
T* RunningOn(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("follow", &VirtualCamera::follow);
    fields.Add("lookAt", &VirtualCamera::lookAt);
    fields.Add("framingDistance", &VirtualCamera::framingDistance).AtLeast(0);
    fields.Add("fieldOfView", &VirtualCamera::fieldOfView).Between(1, 179);
}

VirtualCamera* VirtualCamera::Live() { return runningCameras->empty() ? nullptr : runningCameras->back(); }

void VirtualCamera::SetFollow(SceneObject* target) {
    // Setting the same target again keeps the easing, and a cut that is already due stays due
    // until `Film` has used it.
    isCut |= target != follow.Get();
    follow = target;
}

void VirtualCamera::SetLookAt(SceneObject* target) { lookAt = target; }

CameraShot VirtualCamera::Film() {
    CameraShot shot{Object().Position(), Object().Rotation(), fieldOfView};
    if (follow) {
        const Vector3 back = -follow->Forward();
        auto* collider = RunningOn<CameraCollider>(Object());
        const float distance =
            collider ? collider->Limit(follow->Position(), back, framingDistance, isCut) : framingDistance;
        shot.position = follow->Position() + back * distance;
        shot.rotation = follow->Rotation();
    }
    // Worked out after the collider has moved the shot, since the direction depends on where the
    // camera ends up.
    if (lookAt && lookAt.Get() != follow.Get()) shot.rotation = Math::LookRotation(lookAt->Position() - shot.position);
    isCut = false;
    // The object gets the pose without the noise. With no target the next shot starts from this
    // pose, so the swings would otherwise add up frame by frame.
    Object().SetPosition(shot.position);
    Object().SetRotation(shot.rotation);

    if (const auto* noise = RunningOn<CameraNoise>(Object())) shot.rotation *= noise->Swing();
    return shot;
}

void VirtualCamera::OnEnable() {
    runningCameras->push_back(this);
    isCut = true;
}

void VirtualCamera::OnDisable() { std::erase(*runningCameras, this); }

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("defaultBlendTime", &CameraBrain::defaultBlendTime).AtLeast(0);
    fields.Needs<Camera>();
}

void CameraBrain::OnEnable() { Engine::Current().On(Phase::Cameras).Subscribe(this, &CameraBrain::Drive); }

void CameraBrain::OnDisable() {
    Engine::Current().On(Phase::Cameras).Unsubscribe(this);
    // Without a live camera the first `Drive` after enabling again takes its shot at once, with no
    // blend from an old one.
    live = nullptr;
    blendFrom.reset();
}

void CameraBrain::Drive() {
    VirtualCamera* next = VirtualCamera::Live();
    // With none running the camera stays where it is, and `live` is kept, so a different one that
    // starts later blends from there.
    if (!next) return;
    if (live && live.Get() != next) {
        // `shot` is what was shown last, even halfway through a blend, so an interrupted blend
        // goes on without a jump.
        blendFrom = shot;
        blendElapsed = 0;
    }
    live = next;

    shot = next->Film();
    blendElapsed += Time::Delta();
    // Comes before the blend so that a blend time of 0 never reaches `smoothstep`, which would
    // divide by it. With a time of 1, 0.25 seconds in gives a weight of about 0.16.
    if (blendElapsed >= defaultBlendTime) blendFrom.reset();
    if (blendFrom) shot = Blend(*blendFrom, shot, glm::smoothstep(0.0f, defaultBlendTime, blendElapsed));

    Object().SetPosition(shot.position);
    Object().SetRotation(shot.rotation);
    Object().Get<Camera>()->SetFieldOfView(shot.fieldOfView);
}

void CameraNoise::Describe(Fields<CameraNoise>& fields) {
    fields.Add("amplitude", &CameraNoise::amplitude).AtLeast(0);
    fields.Add("frequency", &CameraNoise::frequency).Positive();
}

Quaternion CameraNoise::Swing() const {
    const double phase = Time::Now() * frequency * 2 * Math::Pi;
    const auto wobble = [phase](double a, double b) {
        // The weights add up to 1, so the sum stays between -1 and 1 and no axis turns by more
        // than `amplitude`.
        return static_cast<float>(0.65 * std::sin(phase * a) + 0.35 * std::sin(phase * b));
    };
    return Math::Euler(Vector3{wobble(1, 1.73), wobble(0.83, 1.41), 0.5f * wobble(0.61, 1.19)} * amplitude);
}

void CameraCollider::Describe(Fields<CameraCollider>& fields) {
    fields.Add("collideAgainst", &CameraCollider::collideAgainst);
    fields.Add("cameraRadius", &CameraCollider::cameraRadius).Positive();
    fields.Add("damping", &CameraCollider::damping).Positive();
}

float CameraCollider::Limit(Vector3 target, Vector3 direction, float distance, bool isCut) {
    constexpr auto Solids = TriggerInteraction::Ignore;
    float room = distance;
    if (const auto hit = Physics::SphereCast(target, cameraRadius, direction, room, collideAgainst, Solids)) {
        room = hit->distance;
    }
    // The sphere passes through a wall that it touches from the start; a ray does not.
    if (const auto hit = Physics::Raycast(target, direction, room + cameraRadius, collideAgainst, Solids)) {
        // Backing off along the ray by radius / facing leaves the centre one radius from the
        // surface. A hit at 3 m with radius 0.25 and facing 0.5 gives 2.5 m. The lower bound of
        // 0.01 keeps a grazing hit from dividing by zero.
        const float facing = std::max(-glm::dot(direction, hit->normal), 0.01f);
        room = std::clamp(hit->distance - cameraRadius / facing, 0.0f, room);
    }
    // After `damping` seconds about 37% of the pull is left, whatever the frame rate.
    const float eased = isCut ? 0 : pulledIn * std::exp(-Time::Delta() / damping);
    // The larger of the two wins, so a wall counts at once: at distance 6 with room for 4, 2 is
    // pulled in this frame. The outer `min` keeps the result from going negative when the distance
    // has shrunk.
    pulledIn = std::min(std::max(eased, distance - room), distance);
    return distance - pulledIn;
}
