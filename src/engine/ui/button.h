#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

/// Something to press, through any graphic on its object or below it.
class Control : public CanvasElement, public IPressHandler {
public:
    enum class Transition {
        None,
        ColorTint,  ///< Darker while pressed, and dull while its own `interactable` is off.
    };

    static void Describe(Fields<Control>& fields);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Its own switch is on, and no group above it is locked.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition; }
    /// Its face: the graphic on its own object, unless another is authored. May be none.
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEvent&) override { isHeld = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { isHeld = false; }
    void Affect(CanvasState& state) const override;

protected:
    void OnDisable() override { isHeld = false; }

private:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.88f, 0.88f, 0.88f};
    Color disabledColor{0.62f, 0.64f, 0.76f};
    bool isHeld = false;
};

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent&) override;

    Event<> OnClick;
};
