#pragma once

#include <vector>

#include "engine/ui/canvas_element.h"

/// Where something lies in a larger rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) for the lower left to (1, 1) for the upper right.
inline Vector2 Fraction(Alignment alignment) {
    return Vector2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) * 0.5f;
}

/// Places the active rectangles among its object's children, left to right and top to bottom. It does so at the end of
/// a frame in which their order, their sizes or its own size changed.
class Layout : public CanvasElement {
public:
    static void Describe(Fields<Layout>& fields);

    /// Does now what the end of the frame would; false when nothing had changed.
    bool Refresh();

protected:
    struct Item {
        RectTransform* rect = nullptr;
        Vector2 size;
        Vector2 corner;  ///< Its upper left, rightwards and downwards from that of the block.
    };

    /// Gives each item its corner, and maybe another size. `room` is the space inside the padding.
    virtual void Arrange(std::vector<Item>& items, Vector2 room) const = 0;
    /// Lines the items up along an axis, and aligns them on the other.
    void LineUp(std::vector<Item>& items, int axis) const;

    Vector2 spacing;

private:
    using Sizes = std::vector<std::pair<int, Vector2>>;  ///< By instance ID.

    void OnEnable() override;
    template <class Visit>
    void ForEachItem(Visit visit) const;
    void Measure(Sizes& sizes) const;
    void Apply();

    Vector4 padding;  ///< Left, bottom, right, top.
    Alignment alignment = Alignment::Center;
    bool fitWidth = false;  ///< Takes the width of its content.
    bool fitHeight = false;
    Sizes arranged, measured;
};

class RowLayout : public Layout {
    void Arrange(std::vector<Item>& items, Vector2) const override { LineUp(items, 0); }
};

class ColumnLayout : public Layout {
    void Arrange(std::vector<Item>& items, Vector2) const override { LineUp(items, 1); }
};

/// Gives every child the size of a cell, and fills row after row.
class GridLayout : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    void Arrange(std::vector<Item>& items, Vector2 room) const override;

    Vector2 cellSize{100};
    int columns = 0;  ///< 0 for as many as fit.
};
