/*
 * Turns a press or drag into a value from 0 to 1 and shows it by moving anchors. Pointer input
 * goes through `OnDrag` to `SetValue`, which compares the stored value before and after the
 * clamped change, so dragging on beyond an end raises no further events.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("value", &Slider::value).Between(0, 1);
    fields.Add("fill", &Slider::fill);
    fields.Add("handle", &Slider::handle);
    fields.Add("OnValueChanged", &Slider::OnValueChanged);
}

void Slider::SetValue(float next) {
    const float before = value;
    SetValueWithoutNotify(next);
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float next) {
    value = Math::Clamp01(next);
    if (fill) fill->SetAnchors(fill->AnchorMin(), {value, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const SceneObject* holder = handle ? handle->Object().Parent() : &Object();
    const RectTransform& track = *holder->GetInParents<RectTransform>();
    const Rect span = track.LocalRect();
    if (!IsInteractable() || span.size.x <= 0) return;
    // On a track from -150, 300 wide, a local x of 0 gives 150 / 300 = 0.5.
    SetValue((track.ScreenToLocal(event.position).x - span.position.x) / span.size.x);
}
