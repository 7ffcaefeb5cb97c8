#pragma once

#include <optional>

#include "engine/ui/canvas_element.h"

class CanvasPainter;

/// Something that fills its rectangle, and may catch touches there.
class Graphic : public CanvasElement {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// A target catches touches however transparent it is.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Paints in its object's own space.
    virtual void Paint(CanvasPainter& painter) const = 0;
    /// The part of its rectangle, in its object's space, that it paints so that nothing behind shows through.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }

private:
    Color color;
    bool raycastTarget = true;
};

/// Catches touches and shows nothing.
class TouchArea : public Graphic {
public:
    void Paint(CanvasPainter&) const override {}
};

/// A component that decides where the graphics on its object, and below it, catch touches.
class IRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};
