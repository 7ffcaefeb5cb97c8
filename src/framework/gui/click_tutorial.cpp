/*
 * Showing a tutorial lays a mask over the button and subscribes to its click; the click or the
 * disabling of the overlay then leads to the same finishing method. The stored callback doubles as
 * the mark that a tutorial is pending. The hole controller is separate: it answers raycast tests
 * and keeps the last answer in a flag that all holes share.
 */
#include "framework/gui/click_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace {

EngineLocal<bool> isInTutorialZone;

void LogPosition(std::string_view label, const SceneObject& object) {
    const Vector3 position = object.Position();
    Log::Info("{}({:.2f}, {:.2f}, {:.2f})", label, position.x, position.y, position.z);
}

}  // namespace

void ClickTutorial::Describe(Fields<ClickTutorial>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("root", &ClickTutorial::root).Required();
    fields.Add("mask", &ClickTutorial::mask).Required();
    fields.Add("handAnim", &ClickTutorial::handAnim).Required();
}

void ClickTutorial::Show(Button& button, Callback finish) {
    if (!button.Object().ActiveInHierarchy()) {
        Invoke(finish);
        Recycle();
        return;
    }
    root->Object().SetLocalScale(Vector3{1});
    // Anchors from 0 to 1 with zero offsets stretch the root over its whole parent, whatever
    // layout it had before.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetOffsets({}, {});
    Log::Info("Root: ({:.2f}, {:.2f})", root->OffsetMin().x, root->OffsetMin().y);

    currentButton = &button;
    onFinish = std::move(finish);
    button.OnClick.Subscribe(this, &ClickTutorial::FinishTutorial);
    handAnim->SetTrigger("Play");
    Log::Info("Tutorial for {}: ", button.Object().Name());

    // A position is that of the pivot, so pivot and size must match too before the rectangles
    // coincide. With a 200 wide button of pivot 0 and a mask of pivot 0.5, the mask would sit 100
    // too far left.
    mask->SetPivot(button.GetRectTransform().Pivot());
    mask->SetSize(button.GetRectTransform().Size());
    mask->Object().SetPosition(button.Object().Position());
    LogPosition("Button Position: ", button.Object());
    LogPosition("Mask Position: ", mask->Object());
}

void ClickTutorial::FinishTutorial() {
    // Emptied before anything else, so a second call, such as from `OnDisable` during the
    // recycling below, returns at the check.
    const std::optional<Callback> finish = std::exchange(onFinish, {});
    if (!finish) return;
    if (currentButton) currentButton->OnClick.Unsubscribe(this);
    Recycle();
    // Comes last and uses the local copy, so a callback that shows this overlay again is not
    // undone here.
    Invoke(*finish);
}

void ClickTutorialData::Describe(Fields<ClickTutorialData>& fields) {
    fields.Add("AnchoredPosition", &ClickTutorialData::AnchoredPosition);
    fields.Add("AnchorMin", &ClickTutorialData::AnchorMin);
    fields.Add("AnchorMax", &ClickTutorialData::AnchorMax);
    fields.Add("SizeDelta", &ClickTutorialData::SizeDelta);
}

void ListClickTutorialData::Describe(Fields<ListClickTutorialData>& fields) {
    fields.Add("Steps", &ListClickTutorialData::Steps);
}

bool TutorialHoleController::IsInTutorialZone() { return *isInTutorialZone; }

bool TutorialHoleController::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A point outside, or a controller that is not active, yields true, and the graphic takes the
    // touch as usual.
    isInTutorialZone = IsActiveAndEnabled() && GetRectTransform().ContainsScreenPoint(screenPoint);
    return !*isInTutorialZone;
}
