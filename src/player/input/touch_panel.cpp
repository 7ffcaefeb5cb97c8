/*
 * Follows one finger by its id and raises how far it moved since the last update, by polling its
 * position instead of waiting for drag events.
 */
#include "player/input/touch_panel.h"

#include "engine/tween/tweens.h"
#include "framework/core/gesture_extension.h"
#include "player/input/input_manager.h"

int UITouchPanel_VKT::StepOrder() const { return InputOrder::Readers; }

void UITouchPanel_VKT::OnPointerDown(const PointerEvent& event) {
    resetTouch = isTouched = true;
    touchedFingerID = event.fingerId;
    lastTouchPosition = event.position;
}

void UITouchPanel_VKT::OnPointerUp(const PointerEvent&) { OnEndInput(); }

void UITouchPanel_VKT::OnUpdate() {
    if (!isTouched) return;
    const Vector2 position = LumoExtension::GestureExtension::GetTouchByFingerID(touchedFingerID).position;
    const Vector2 delta = position - std::exchange(lastTouchPosition, position);
    // A still frame does not use up resetTouch: after a press, deltas of 0, 8 and 5 raise only the
    // 5.
    if (delta != Vector2{} && !std::exchange(resetTouch, false)) OnChangeInput.Raise(delta);
}

void UITouchPanel_VKT::OnDisable() {
    Tweens::DelayedCall(this, 0.1f, [this] { OnEndInput(); });
}
