#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/pool.h"

class Camera;
class Canvas;

namespace LumoExtension::GUI {

/// A marker on the canvas that stays over an object of the world.
class TransformFollowerUI : public RecyclableObject {
public:
    static void Describe(Fields<TransformFollowerUI>& fields);

    TransformFollowerUI& SetFollowTarget(SceneObject& followed);
    /// The rectangle whose space it is placed in.
    TransformFollowerUI& SetParent(RectTransform* value);
    TransformFollowerUI& ResetTransform();
    TransformFollowerUI& ResetPos();

    void Follow();
    Vector2 GetAnchorPos() const;
    void ScaleUp() { ScaleTo(1.3f); }
    void ScaleDown() { ScaleTo(1); }
    /// Degrees from the x axis to the direction.
    static float GetRightZAngle(Vector2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

protected:
    void OnCreate() override { rect = Object().Get<RectTransform>(); }

private:
    void OnStart() override;
    void OnLateUpdate() override { Follow(); }
    void ScaleTo(float scale);

    bool notFollowByTransform = false;  ///< Stays over where the target was when it was set.
    Ref<RectTransform> rect, parent;
    Ref<SceneObject> target;
    Vector3 targetPosition;
    Vector2 targetAnchorPos;
    Tween tween;
};

/// Holds the followers, and projects the world onto their canvas.
class TransformFollowerManager : public Singleton<TransformFollowerManager> {
public:
    static void Describe(Fields<TransformFollowerManager>& fields);

    template <std::derived_from<TransformFollowerUI> T>
    T& SpawnControlPositionUI(const Template<T>& prefab, SceneObject& followTarget) {
        T& follower = PoolObjects::Ins()->Spawn(prefab, &worldFollowerParent->Object());
        follower.SetFollowTarget(followTarget).SetParent(worldFollowerParent).ResetTransform().ResetPos();
        return follower;
    }

    /// Where a point of the world shows, in the rectangle's own space; its origin while there is no camera.
    Vector2 GetAnchorPos(const RectTransform& UIElementParent, Vector3 worldPosition);
    Vector3 GetWorldPos(const RectTransform& UIElementParent, Vector3 worldPosition);
    void TryGetCamera();

private:
    Ref<RectTransform> worldFollowerParent;
    Ref<Canvas> mainCavas;  ///< Its mode makes no difference: every canvas is placed in pixels.
    Ref<Camera> _mCamera;
};

/// Gives its object a follower, from when one is first asked for.
template <std::derived_from<TransformFollowerUI> T>
class UIFollowPoint : public Component {
public:
    static void Describe(Fields<UIFollowPoint>& fields) {
        fields.Add("followerPrefab", &UIFollowPoint::followerPrefab).Required();
        fields.Operation("RespawnFollower", &UIFollowPoint::RespawnFollower);
        fields.Operation("DestroyFollower", &UIFollowPoint::DestroyFollower);
    }

    T& Follower() {
        if (!spawnedFollower) RespawnFollower();
        return *spawnedFollower;
    }

    void RespawnFollower() {
        destroyTween.Kill();
        DestroyFollower();
        spawnedFollower = &TransformFollowerManager::Ins()->SpawnControlPositionUI(followerPrefab, Object());
    }

    void DestroyFollower() {
        if (T* follower = std::exchange(spawnedFollower, nullptr)) follower->Recycle();
    }

protected:
    Tween destroyTween;  ///< For a subclass that lets its follower leave slowly.

private:
    void OnEnable() override { ShowFollower(true); }
    void OnDisable() override { ShowFollower(false); }
    void OnDestroy() override {
        if (spawnedFollower) spawnedFollower->Object().Destroy();
    }
    void ShowFollower(bool show) {
        if (spawnedFollower) spawnedFollower->Object().SetActive(show);
    }

    Template<T> followerPrefab;
    Ref<T> spawnedFollower;
};

class BasicFP : public UIFollowPoint<TransformFollowerUI> {};

}  // namespace LumoExtension::GUI
