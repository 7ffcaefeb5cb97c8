#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

/// Where a camera is and what it takes in.
struct CameraShot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// A way of filming, which the `CameraBrain` carries out while it is live. It takes its follow target's rotation and
/// keeps the framing distance behind it; with no target it films from its own object.
class VirtualCamera : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// Of the running ones, the one enabled last.
    static VirtualCamera* Live();

    SceneObject* Follow() const { return follow; }
    void SetFollow(SceneObject* target);
    /// Turns the camera only when it is not the follow target, which is in the middle of the view anyway.
    void SetLookAt(SceneObject* target);
    void SetFramingDistance(float metres) { framingDistance = metres; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    /// This frame's shot, with the collider and the noise of its object. Moves the object there.
    CameraShot Film();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> follow, lookAt;
    float framingDistance = 6;
    float fieldOfView = 60;
    bool isCut = true;  ///< Nothing carries over from the frame before.
};

/// Makes the camera on its object film as the live virtual camera does, and blends when another becomes live.
class CameraBrain : public Component {
public:
    static void Describe(Fields<CameraBrain>& fields);

    /// Game seconds.
    float DefaultBlendTime() const { return defaultBlendTime; }
    bool IsBlending() const { return blendFrom.has_value(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Drive();

    float defaultBlendTime = 1;
    Ref<VirtualCamera> live;
    CameraShot shot;
    std::optional<CameraShot> blendFrom;
    float blendElapsed = 0;
};

/// Shakes the virtual camera on its object. It only turns it, and so cannot push it into a wall.
class CameraNoise : public Component {
public:
    static void Describe(Fields<CameraNoise>& fields);

    /// About the widest swing, in degrees.
    float Amplitude() const { return amplitude; }
    void SetAmplitude(float value) { amplitude = value; }
    Quaternion Swing() const;

private:
    float amplitude = 0;
    float frequency = 9;  ///< Swings a game second.
};

/// Keeps the virtual camera on its object in front of whatever would hide the follow target.
class CameraCollider : public Component {
public:
    static void Describe(Fields<CameraCollider>& fields);

    /// How far from the target the camera may be this frame. It comes in at once and eases back out.
    float Limit(Vector3 target, Vector3 direction, float distance, bool isCut);

private:
    void OnEnable() override { pulledIn = 0; }

    LayerMask collideAgainst{Layer::Default, Layer::Wall};
    float cameraRadius = 0.25f;
    float damping = 0.3f;  ///< Seconds to ease most of the way out.
    float pulledIn = 0;
};
