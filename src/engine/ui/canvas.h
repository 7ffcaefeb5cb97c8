#pragma once

#include "engine/ui/canvas_element.h"

class Camera;

/// A canvas covers the screen, and is placed in pixels, in both modes.
enum class RenderMode {
    ScreenSpaceOverlay,
    ScreenSpaceCamera,  ///< Belongs to its world camera, and is hidden while that is switched off.
};

/// The root of a tree of graphics, which are drawn parents first and in child order. The outermost canvas sets its own
/// object's position, size and scale to cover the screen.
class Canvas : public CanvasElement {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Higher is in front; among equals, the canvas enabled last. A nested canvas may go without one of its own.
    void SetSortOrder(int value) { sortOrder = value; }
    void SetWorldCamera(Camera* camera);

    bool IsRoot() const;
    bool IsShown() const;
    /// Pixels to a design unit.
    float ScaleFactor() const;
    /// Follows the screen's size; the engine calls it every frame.
    void FitToScreen();

    void Affect(CanvasState& state) const override { state.sortOrder = sortOrder.value_or(state.sortOrder); }

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    const Canvas* Outer() const;

    std::optional<int> sortOrder;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
};

/// Scales the canvas on its object with the screen. Without one, a design unit is a pixel.
class CanvasScaler : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// 0 keeps the design's width, 1 its height. With none, the whole design fits and the canvas grows on one axis.
    std::optional<float> Match() const { return match; }
    void SetMatch(float value) { match = value; }
    float ScaleFor(Vector2 screen) const;

private:
    Vector2 designSize{1280, 720};
    std::optional<float> match;
};
