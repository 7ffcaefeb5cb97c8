#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Joystick;
class RectTransform;

/// The touch area of the movement stick, which jumps to wherever a finger comes down.
class ControlPositionJoyStick : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<ControlPositionJoyStick>& fields);

    void SetMainJoyStick(Joystick& joystick);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    /// In every frame: x is sideways and y forward. The keyboard goes before the stick.
    static inline Event<Vector2> OnChangeMoveInput;
    static inline Event<> OnStartTouch;

protected:
    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { OnPointerUp({}); }
    void OnFocus(bool) override { OnPointerUp({}); }
    void OnPause(bool) override { OnPointerUp({}); }
    int StepOrder() const override;

    Ref<Joystick> _mJoyStick;
    bool disableWhenNotUse = false;  ///< Hides the stick while no finger is down.
    Ref<SceneObject> tutorial;       ///< Hidden at the first touch.

    Ref<RectTransform> JoyStickParent, JoyStickRect;
};
