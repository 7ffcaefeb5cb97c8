#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer.h"

/// Lets a finger move a larger rectangle, a child, behind its own. It runs on real time.
class ScrollRect : public CanvasElement, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollRect>& fields);

    RectTransform& Content() const { return *content; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    /// Design units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }

    void OnInitializeDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// Once in each frame in which the content has moved, or the view has changed its size.
    Event<> OnScrolled;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Drag {
        int fingerId = 0;
        Vector2 finger, content;  ///< Where each began.
    };

    Vector2 Axes() const { return Vector2(horizontal, vertical); }
    /// How far past its ends the content would be at that anchored position.
    Vector2 Overshoot(Vector2 position) const;
    void MoveWithinEnds(Vector2 step);
    void Coast(float seconds);

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool elastic = true;  ///< The content can be pulled past its ends, and springs back.
    bool inertia = true;
    std::optional<Drag> drag;
    Vector2 velocity;
    Vector2 lastPosition, lastViewSize;
};
