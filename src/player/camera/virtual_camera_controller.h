#pragma once

#include <vector>

#include "framework/core/singleton.h"

class CameraBrain;
class CameraCollider;
class CameraNoise;
class VirtualCamera;

/// Points the game's camera. One of its virtual cameras is live; a smooth change goes to the next, and so blends.
class VirtualCameraController_VKT : public LumoExtension::Singleton<VirtualCameraController_VKT> {
public:
    static void Describe(Fields<VirtualCameraController_VKT>& fields);

    void SetCameraFollow(SceneObject& target, bool smooth);
    void SwitchCamera();
    bool IsFollowing(const SceneObject& target) const;
    void SetFollowDistance(float distance);
    /// To the distance of the saved view.
    void ResetBaseViewDistance();
    void SetFOV(float degrees);
    void ToggleCollider(bool on);
    /// Seconds of a blend.
    float TimeChangeCamera() const;

    /// For that much game time, and then fading for a second.
    void CameraBigShake(float duration);
    void CameraSmallShake();

private:
    void SetUp() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateFovSetting(float percent);
    Routine IEShake(float magnitude, float duration);
    void ResetNoise();

    std::vector<Ref<VirtualCamera>> cameras;
    float minFOV = 50, maxFOV = 80;
    float bigShakeMagnitude = 2, smallShakeMagnitude = 0.6f;  ///< Degrees.
    float smallShakeDuration = 0.2f;                          ///< Game seconds.

    Ref<CameraBrain> mainCamera;
    Ref<VirtualCamera> currentCamera;
    size_t currentCameraIndex = 0;
    std::vector<Ref<CameraCollider>> colliders;
    Ref<CameraNoise> _channelPerlin;
};
