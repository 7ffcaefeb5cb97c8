/*
 * Turns a sprite, a color and a fill amount into quads for the painter. Paint expresses the fill
 * as cuts and then paints a plain rectangle, a whole sprite or nine slices, each under the same
 * cuts. OpaqueArea takes its middle slice from the same SliceScale and SliceLines as the painting,
 * so the two must stay in step: an area larger than what is painted would hide things that should
 * show.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/render/atlas.h"
#include "engine/ui/canvas_painter.h"

namespace {

using Cuts = std::span<const CanvasPainter::Cut>;

/// The lines between nine slices and round them, from the lower left corner.
using Lines = std::array<Vector2, 4>;

// x and y run from 0 to 2, as each slice lies between a line and the next; (1, 1) is the middle.
Rect Slice(const Lines& lines, int x, int y) {
    return {{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
}

/// The border shrinks further for an area too small for it.
float SliceScale(const Sprite& sprite, const Rect& area, float borderScale) {
    const Vector4 border = sprite.Border();
    // Borders of 20 on the left and right in an area 30 wide give 30 / 40 = 0.75: they shrink to
    // 15 each and the middle has no width. The 0.001 keeps an axis without borders from dividing
    // by zero.
    const Vector2 room = area.size / glm::max(Vector2{border[0], border[1]} + Vector2{border[2], border[3]}, 0.001f);
    return std::min({borderScale, room.x, room.y});
}

Lines SliceLines(const Sprite& sprite, const Rect& area, float scale) {
    const Vector4 border = sprite.Border();
    return {area.position, area.position + Vector2{border[0], border[1]} * scale,
            area.Max() - Vector2{border[2], border[3]} * scale, area.Max()};
}

void PaintSliced(CanvasPainter& painter, const Sprite& sprite, const Rect& area, float borderScale, Color color,
                 Cuts cuts) {
    const float scale = SliceScale(sprite, area, borderScale);
    const Vector2 native = sprite.NativeSize();
    const Rect uv = sprite.AtlasUv(native * scale * painter.PixelsPerUnit(), painter.GrowthToRest());
    const Vector4 border = sprite.Border();
    const Vector2 low{border[0], border[1]}, high{border[2], border[3]};
    const Lines at = SliceLines(sprite, area, scale);
    // The borders are cut from the texture as fractions of the sprite's own size, so the scale on
    // screen does not matter here.
    const Lines from{uv.position, uv.position + uv.size * low / native, uv.Max() - uv.size * high / native, uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Quad(Slice(at, x, y), Slice(from, x, y), color, cuts);
    }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("borderScale", &Image::borderScale).Positive();
    fields.Add("fill", &Image::fill);
    fields.Add("fillReversed", &Image::fillReversed);
    fields.Add("fillAmount", &Image::fillAmount).Between(0, 1);
}

void Image::SetNativeSize() {
    if (sprite) GetRectTransform().SetSize(sprite->NativeSize());
}

Rect Image::Area() const {
    Rect whole = GetRectTransform().LocalRect();
    if (!sprite || !preserveAspect) return whole;
    // An area of 200 by 100 and a sprite of 50 by 50 give ratios of 4 and 2; the smaller one makes
    // it 100 by 100, centered.
    const Vector2 ratio = whole.size / sprite->NativeSize();
    const Vector2 size = sprite->NativeSize() * std::min(ratio.x, ratio.y);
    return {whole.Center() - size * 0.5f, size};
}

std::optional<Rect> Image::OpaqueArea() const {
    if (fillAmount < 1 || GetColor().a < 1) return std::nullopt;
    if (!sprite) return Area();
    if (sprite->Border() == Vector4{} || !sprite->MiddleIsOpaque()) return std::nullopt;
    const Rect area = Area();
    return Slice(SliceLines(*sprite, area, SliceScale(*sprite, area, borderScale)), 1, 1);
}

void Image::Paint(CanvasPainter& painter) const {
    const Rect area = Area();
    if (fillAmount == 0 || area.size.x <= 0 || area.size.y <= 0) return;

    const auto paint = [&](std::initializer_list<CanvasPainter::Cut> cuts) {
        if (!sprite) {
            // The texture rectangle has no size, so every corner reads the same point and just the
            // color shows.
            painter.Quad(area, {Atlas::White(), {}}, GetColor(), cuts);
        } else if (sprite->Border() == Vector4{}) {
            const auto quad = [&](const Rect& share, const Rect& uv) {
                painter.Quad({area.position + share.position * area.size, share.size * area.size}, uv, GetColor(),
                             cuts);
            };
            sprite->ForEachPart(area.size * painter.PixelsPerUnit(), quad, painter.GrowthToRest());
        } else {
            PaintSliced(painter, *sprite, area, borderScale, GetColor(), cuts);
        }
    };

    const float sign = fillReversed ? -1 : 1;
    const Vector2 center = area.Center();
    if (fillAmount == 1) {
        paint({});
    } else if (fill == Fill::Radial) {
        // A wedge is convex only up to half a turn, so each half is painted apart.
        const float angle = 2 * Math::Pi * fillAmount;
        // A cut keeps the side that its second vector points to.
        const CanvasPainter::Cut firstHalf{center, {sign, 0}}, secondHalf{center, {-sign, 0}};
        // Unreversed, 0.25 gives (0, 1), which leaves the upper right quarter of firstHalf; 0.75
        // gives (0, -1), which leaves the lower left quarter of secondHalf.
        const CanvasPainter::Cut edge{center, {-sign * std::cos(angle), std::sin(angle)}};
        if (fillAmount > 0.5f) paint({firstHalf});
        paint({fillAmount > 0.5f ? secondHalf : firstHalf, edge});
    } else {
        const Vector2 direction = fill == Fill::Horizontal ? Vector2{sign, 0} : Vector2{0, sign};
        // Filled to 0.25 from the left, an area 200 wide is cut 50 left of its center and keeps
        // what lies left of that.
        paint({{center + direction * area.size * (fillAmount - 0.5f), -direction}});
    }
}
