#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Where in its parent a rectangle hangs. The pivot goes to the same place.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom, BottomRight,
    Left, Center, Right,
    TopLeft, Top, TopRight,
    StretchBottom, StretchMiddle, StretchTop,  // as wide as the parent
    StretchLeft, StretchCenter, StretchRight,  // as high as the parent
    Stretch,
};
// clang-format on

/// A rectangle on a canvas, hung between two anchors in the nearest rectangle above it. Its object's position is its
/// pivot, so world positions are screen pixels and all else is in design units. Moving the object moves the rectangle.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Fractions of the parent's rectangle, from its lower left.
    Vector2 AnchorMin() const { return Current().anchorMin; }
    Vector2 AnchorMax() const { return Current().anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    /// A fraction of its own rectangle.
    Vector2 Pivot() const { return Current().pivot; }
    void SetPivot(Vector2 value);
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return Current().position; }
    void SetAnchoredPosition(Vector2 value);
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return Current().sizeDelta; }
    void SetSizeDelta(Vector2 value);
    /// An offset leads from an anchor to its corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In its object's own space.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().size; }
    void SetSize(Vector2 value);

    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };

    void OnCreate() override { Current(); }
    void OnParentChanged() override { Current(); }

    Placement Authored() const;
    /// Catches up with what was done to the object. Works before the object's first activation too.
    Placement& Current() const;
    void AdoptMove() const;
    void Follow(const Rect& area) const;
    void Place() const;
    void PlaceBelow(const SceneObject& holder) const;
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;

    // As authored.
    Anchor anchor = Anchor::Center;
    std::optional<Vector2> anchorMin, anchorMax, pivot;
    Vector2 position;
    Vector2 size{100};  ///< Counts on an axis that is not stretched.
    Vector4 inset;      ///< Left, bottom, right, top; counts on an axis that is stretched.

    mutable std::optional<Placement> placement;
    mutable std::optional<Rect> rect;
    mutable Rect parentArea;
    mutable const SceneObject* placedUnder = nullptr;
    mutable Vector2 placedAt;  ///< The object's local position when it last agreed with `placement`.
};
