/*
 * Turns a finger's offset from the ring's centre into an input vector and moves the handle to
 * match. OnDrag does this for presses too: it scales the offset by the radius, drops a locked axis
 * and lets the virtual HandleInput apply the limits. SetUp must run before, as it centres the
 * pivots and finds the canvas scale. The dynamic stick adds the showing, moving and hiding of its
 * ring.
 */
#include "player/input/joystick.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("handleRange", &Joystick::handleRange);
    fields.Add("deadZone", &Joystick::deadZone);
    fields.Add("axisOptions", &Joystick::axisOptions);
    fields.Add("snapX", &Joystick::snapX);
    fields.Add("snapY", &Joystick::snapY);
    fields.Add("background", &Joystick::background).Required();
    fields.Add("handle", &Joystick::handle).Required();
    fields.Needs<RectTransform>();
}

void Joystick::SetUp() {
    // Passing the field through its own setter turns a negative authored value positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = Object().Get<RectTransform>();
    canvas = Object().GetInParents<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");

    const Vector2 middle{0.5f};
    background->SetPivot(middle);
    handle->SetAnchors(middle, middle);
    handle->SetPivot(middle);
    handle->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
    OnPointerDownCallBack.Raise();
}

void Joystick::OnDrag(const PointerEvent& event) {
    OnDragCallBack.Raise();
    // The minimum of 1 keeps a ring without size from causing a division by zero.
    const Vector2 radius = glm::max(background->SizeDelta() / 2.0f, 1.0f);
    const Vector2 offset = event.position - Vector2{background->Object().Position()};
    // The offset is in pixels and the radius in canvas units. With a radius of 100 and a scale of
    // 2, a finger 100 pixels to the right gives 0.5.
    input = offset / (radius * (canvas ? canvas->ScaleFactor() : 1));
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    HandleInput(glm::length(input), Math::Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2) {
    // Values past the dead zone are not rescaled: with a zone of 0.2, input jumps from 0 to just
    // over 0.2.
    if (magnitude <= deadZone) {
        input = {};
    } else if (magnitude > 1) {
        input = normalised;
    }
}

void Joystick::OnPointerUp(const PointerEvent&) {
    // Raised before the input is cleared, so subscribers can still read the last direction.
    OnPointerUpCallBack.Raise();
    input = {};
    handle->SetAnchoredPosition({});
}

void Joystick::ResetHandle() { Tweens::AnchorMove(this, *handle, {}, 0.5f); }

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    // Moves the origin from the pivot to the anchor. With a pivot of 0.5, an anchor of 0 and a
    // width of 400, a local x of 50 becomes 250.
    return baseRect->ScreenToLocal(screenPosition) + (baseRect->Pivot() - background->AnchorMax()) * baseRect->Size();
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (axisOptions != AxisOptions::Both) return glm::sign(value);
    // 0 means straight sideways and 90 straight up or down. Each axis is dropped within 22.5
    // degrees of the other, which leaves eight directions: at 30 degrees both remain, at 10 only
    // the horizontal.
    const float fromSideways = std::abs(Math::Angle({input, 0}, Math::Up) - 90);
    switch (snapAxis) {
        case AxisOptions::Horizontal: return fromSideways > 67.5f ? 0 : glm::sign(value);
        case AxisOptions::Vertical: return fromSideways < 22.5f ? 0 : glm::sign(value);
        default: return value;
    }
}

void CustomDynamicJoystick::Describe(Fields<CustomDynamicJoystick>& fields) {
    fields.Inherit<Joystick>();
    fields.Add("moveThreshold", &CustomDynamicJoystick::moveThreshold);
}

void CustomDynamicJoystick::SetUp() {
    SetMoveThreshold(moveThreshold);
    Joystick::SetUp();
    background->Object().SetActive(false);
}

void CustomDynamicJoystick::OnPointerDown(const PointerEvent& event) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    background->Object().SetActive(true);
    Joystick::OnPointerDown(event);
}

void CustomDynamicJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
    if (magnitude > moveThreshold) {
        // Moves the ring by the excess alone: a pull of 1.5 with a threshold of 1 and a radius of
        // 100 shifts it by 50.
        background->SetAnchoredPosition(background->AnchoredPosition() +
                                        normalised * (magnitude - moveThreshold) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

void CustomDynamicJoystick::OnPointerUp(const PointerEvent& event) {
    background->Object().SetActive(false);
    Joystick::OnPointerUp(event);
}
