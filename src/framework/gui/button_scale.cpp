/*
 * Pointer events set and clear one pressed flag, and the late update eases the scale toward the
 * value that the flag picks. Each handler calls the base button first and then adds its own event,
 * sound or flag change.
 */
#include "framework/gui/button_scale.h"

#include "engine/content/fields.h"
#include "framework/audio/audio_manager.h"

namespace LumoExtension::GUI {

void ButtonScale::Describe(Fields<ButtonScale>& fields) {
    fields.Inherit<Button>();
    fields.Add("muteClickSound", &ButtonScale::muteClickSound);
    fields.Add("zoomInScale", &ButtonScale::zoomInScale).Positive();
    fields.Add("zoomSpeed", &ButtonScale::zoomSpeed);
}

void ButtonScale::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable()) return;
    OnPointerDownCallback.Raise();
    // A press on a button that is not active and enabled leaves the flag clear, so no shrink
    // begins.
    isPressed = IsActiveAndEnabled();
}

void ButtonScale::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    isPressed = false;
}

void ButtonScale::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    OnClickButtonCallback.Raise(Object().Name());
    if (auto* audio = Audio::AudioManager::Ins(); audio && !muteClickSound) audio->PlayButtonClickSFX();
}

void ButtonScale::OnDisable() {
    Button::OnDisable();
    isPressed = false;
}

void ButtonScale::OnLateUpdate() {
    const Graphic* face = GetTransition() == Transition::ColorTint ? TargetGraphic() : nullptr;
    SceneObject& scaled = face ? face->Object() : Object();
    // With the defaults a press takes the scale from 1 to 0.95, then 0.925, then 0.9125. The step
    // is per frame, so a higher frame rate makes it quicker.
    const Vector3 next = Math::Lerp(scaled.LocalScale(), Vector3(isPressed ? zoomInScale : 1), zoomSpeed);
    if (next != scaled.LocalScale()) scaled.SetLocalScale(next);
}

}  // namespace LumoExtension::GUI
