/*
 * Gathers the items with their sizes, lets the subclass's Arrange lay them out as a block, then
 * fits and aligns that block in the layout's rectangle. Within the block y runs downwards; it is
 * turned upwards when the positions are written. Refresh compares sizes first, so an unchanged
 * layout costs one measurement.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_system.h"

namespace {

/// Rightwards and downwards, as items are laid out.
Vector2 FromTopLeft(Vector2 fraction) { return {fraction.x, 1 - fraction.y}; }

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("spacing", &Layout::spacing);
    fields.Add("padding", &Layout::padding);
    fields.Add("alignment", &Layout::alignment);
    fields.Add("fitWidth", &Layout::fitWidth);
    fields.Add("fitHeight", &Layout::fitHeight);
}

void Layout::OnEnable() { Subsystem<CanvasSystem>().Add(*this); }

template <class Visit>
void Layout::ForEachItem(Visit visit) const {
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr) visit(*rect);
    }
}

void Layout::Measure(Sizes& sizes) const {
    // The layout's own entry makes the list never empty, so the first Refresh always finds it
    // different from `arranged`.
    sizes.assign(1, {InstanceId(), GetRectTransform().Size()});
    ForEachItem([&sizes](const RectTransform& rect) { sizes.emplace_back(rect.InstanceId(), rect.Size()); });
}

bool Layout::Refresh() {
    Measure(measured);
    if (measured == arranged) return false;
    Apply();
    // Apply resizes the items and maybe the layout itself. Without measuring again, the next
    // Refresh would take that for a change.
    Measure(arranged);
    return true;
}

void Layout::Apply() {
    RectTransform& own = GetRectTransform();
    const Vector2 margins{padding[0] + padding[2], padding[1] + padding[3]};
    std::vector<Item> items;
    ForEachItem([&items](RectTransform& rect) { items.push_back({&rect, rect.Size()}); });
    Arrange(items, own.Size() - margins);

    Vector2 block;
    for (const Item& item : items) block = glm::max(block, item.corner + item.size);
    // The mix picks one or the other for each axis. This comes before the items are placed, since
    // a new size makes the children follow their anchors, which the loop below then overrides.
    own.SetSize(glm::mix(own.Size(), block + margins, glm::bvec2(fitWidth, fitHeight)));

    const Rect area = own.LocalRect();
    // Negative when the block is larger than its room; centered, it then sticks out equally on
    // both sides.
    const Vector2 slack = (area.size - margins - block) * FromTopLeft(Fraction(alignment));
    const Vector2 start = Vector2(padding[0], padding[3]) + slack;
    for (const Item& item : items) {
        item.rect->SetSize(item.size);
        const Vector2 pivot = start + item.corner + item.size * FromTopLeft(item.rect->Pivot());
        item.rect->Object().SetLocalPosition({area.position.x + pivot.x, area.Max().y - pivot.y, 0});
    }
}

void Layout::LineUp(std::vector<Item>& items, int axis) const {
    const int across = 1 - axis;
    float thickness = 0;
    for (const Item& item : items) thickness = std::max(thickness, item.size[across]);

    float next = 0;
    for (Item& item : items) {
        item.corner[axis] = next;
        item.corner[across] = (thickness - item.size[across]) * FromTopLeft(Fraction(alignment))[across];
        // Sizes of 30 and 50 with a spacing of 10 start at 0 and 40.
        next += item.size[axis] + spacing[axis];
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<Layout>();
    fields.Add("cellSize", &GridLayout::cellSize).Positive();
    fields.Add("columns", &GridLayout::columns).AtLeast(0);
}

void GridLayout::Arrange(std::vector<Item>& items, Vector2 room) const {
    const Vector2 pitch = glm::max(cellSize + spacing, 1.0f);
    // The last cell needs no spacing after it, hence the added spacing.x: cells of 100, spaced by
    // 10, in a room of 320 give 330 / 110 = 3 columns. The 0.01 absorbs rounding.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x + 0.01f) / pitch.x));
    for (int i = 0; Item & item : items) {
        item.size = cellSize;
        item.corner = pitch * Vector2(i % perRow, i / perRow);
        ++i;
    }
}
