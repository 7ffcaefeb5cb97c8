#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// The area behind the HUD that turns a finger's movement into turns of the camera.
class UITouchPanel_VKT : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEndInput() { isTouched = false; }

    /// In pixels.
    static inline Event<Vector2> OnChangeInput;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnFocus(bool) override { OnEndInput(); }
    void OnPause(bool) override { OnEndInput(); }
    int StepOrder() const override;

    bool isTouched = false;
    bool resetTouch = false;  ///< The next movement is swallowed.
    int touchedFingerID = 0;
    Vector2 lastTouchPosition;
};
