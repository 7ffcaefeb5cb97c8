/*
 * Turns presses into a held state, a tint and a click event. Pointer down records whether the
 * control could be used at that moment, and Affect multiplies a colour into the state that the
 * graphics on and below the object are drawn with.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

void Control::Describe(Fields<Control>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("interactable", &Control::interactable);
    fields.Add("transition", &Control::transition);
    fields.Add("targetGraphic", &Control::targetGraphic);
    fields.Add("pressedColor", &Control::pressedColor);
    fields.Add("disabledColor", &Control::disabledColor);
}

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

Graphic* Control::TargetGraphic() const { return targetGraphic ? targetGraphic.Get() : Object().Get<Graphic>(); }

void Control::Affect(CanvasState& state) const {
    if (transition != Transition::ColorTint) return;
    // Comes before the held state, so a control switched off during a press turns dull at once.
    if (!interactable) {
        state.tint = state.tint * disabledColor;
    } else if (isHeld) {
        state.tint = state.tint * pressedColor;
    }
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("OnClick", &Button::OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, since the control may have been locked since the press began.
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}
