#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class Canvas;
class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

/// A ring with a handle, which turns a finger's offset into an input of length 0 to 1.
class Joystick : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }

    virtual void SetUp();
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    /// Eases the handle back to the middle.
    void ResetHandle();

    Event<> OnPointerDownCallBack, OnDragCallBack, OnPointerUpCallBack;

protected:
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius);
    /// Where the ring must be to lie under that point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    Ref<RectTransform> background;

private:
    void OnCreate() override { SetUp(); }
    float SnapFloat(float value, AxisOptions snapAxis) const;

    float handleRange = 1;  ///< How far the handle travels, in radii of the ring.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;
    Ref<RectTransform> handle;

    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Vector2 input;
};

/// Its ring appears under the finger, and is dragged along by one that pulls too far.
class CustomDynamicJoystick : public Joystick {
public:
    static void Describe(Fields<CustomDynamicJoystick>& fields);

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void SetUp() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override;

    float moveThreshold = 1;
};
