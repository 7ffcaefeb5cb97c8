/*
 * In each late update a follower picks the world point to mark, has the manager project it through
 * the camera into the parent rectangle's space, and takes the result as its anchored position. The
 * manager looks up the main camera on demand and keeps it. A follower needs its parent before it
 * is first placed, which is why spawning sets target and parent before resetting the position.
 */
#include "framework/gui/followers.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace LumoExtension::GUI {

namespace {
const Vector2 PlaceWithoutTarget{100, 100};
}

void TransformFollowerUI::Describe(Fields<TransformFollowerUI>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("notFollowByTransform", &TransformFollowerUI::notFollowByTransform);
    fields.Needs<RectTransform>();
}

void TransformFollowerUI::OnStart() {
    // Replaces a parent that was given before the start; without a parent object the given one
    // stays.
    if (const SceneObject* holder = Object().Parent()) parent = holder->Get<RectTransform>();
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(SceneObject& followed) {
    target = &followed;
    // The snapshot that is used in place of the live position when `notFollowByTransform` is set.
    targetPosition = followed.Position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetParent(RectTransform* value) {
    parent = value;
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    Object().SetLocalRotation({});
    Object().SetLocalScale(Vector3(1));
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    Follow();
    return *this;
}

void TransformFollowerUI::Follow() {
    targetAnchorPos = GetAnchorPos();
    rect->SetAnchoredPosition(targetAnchorPos);
}

Vector2 TransformFollowerUI::GetAnchorPos() const {
    // A follower on a snapshot needs no target any more, so only the live kind falls back to the
    // fixed place.
    if (!notFollowByTransform && !target) return PlaceWithoutTarget;
    const Vector3 point = notFollowByTransform ? targetPosition : target->Position();
    return TransformFollowerManager::Ins()->GetAnchorPos(*parent, point);
}

void TransformFollowerUI::ScaleTo(float scale) {
    // Stops the running tween first; otherwise a quick up and down would leave two of them writing
    // the same scale.
    tween.Kill();
    tween = Tweens::Scale(this, Object(), Vector3(scale), 0.2f).SetEase(Ease::InOutSine);
}

void TransformFollowerManager::Describe(Fields<TransformFollowerManager>& fields) {
    fields.Add("worldFollowerParent", &TransformFollowerManager::worldFollowerParent).Required();
    fields.Add("mainCavas", &TransformFollowerManager::mainCavas);
    fields.Add("_mCamera", &TransformFollowerManager::_mCamera);
}

Vector2 TransformFollowerManager::GetAnchorPos(const RectTransform& UIElementParent, Vector3 worldPosition) {
    TryGetCamera();
    return _mCamera ? UIElementParent.ScreenToLocal(_mCamera->WorldToScreenPoint(worldPosition)) : Vector2{};
}

Vector3 TransformFollowerManager::GetWorldPos(const RectTransform& UIElementParent, Vector3 worldPosition) {
    // The local point becomes an offset from the parent's position: (20, -10) under a parent at
    // (500, 300, 0) gives (520, 290, 0).
    return UIElementParent.Object().Position() + Vector3(GetAnchorPos(UIElementParent, worldPosition), 0);
}

void TransformFollowerManager::TryGetCamera() {
    // While no camera has been found, every projection comes through here and asks again.
    if (_mCamera) return;
    Log::Info("Get cam");
    _mCamera = Camera::Main();
}

}  // namespace LumoExtension::GUI
