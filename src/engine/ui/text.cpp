/*
 * Lays out a string for its rectangle, shrinking it if asked, and paints the glyphs as quads.
 * `Paint` takes the layout from `LayoutIn`, which keeps the last one until the room changes or
 * `SetText` clears `layoutRoom`. With `fitWidth` on, the rectangle's width follows the text
 * instead, at creation and after each change of text.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_painter.h"

namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float SmallestFontSize = 8;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("fontSize", &Text::fontSize).Positive();
    fields.Add("alignment", &Text::alignment);
    fields.Add("wrap", &Text::wrap);
    fields.Add("shrinkToFit", &Text::shrinkToFit);
    fields.Add("fitWidth", &Text::fitWidth);
    fields.Add("weight", &Text::weight).Between(0, 0.1);
    fields.Add("outline", &Text::outline).Between(0, 0.5);
    fields.Add("shadow", &Text::shadow);
    fields.Add("outlineColor", &Text::outlineColor);
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layoutRoom.reset();
    FitRectangle();
}

void Text::FitRectangle() {
    if (!fitWidth) return;
    RectTransform& rect = GetRectTransform();
    // Rounded up, so that the rectangle is not narrower than the text, which would make `LayoutIn`
    // shrink it.
    rect.SetSize({std::ceil(Font::Layout(text, fontSize).size.x), rect.Size().y});
}

const TextLayout& Text::LayoutIn(Vector2 room) const {
    // Only the room is compared: a new setter for the font size or another input of the layout
    // must reset `layoutRoom` too.
    if (layoutRoom == room) return layout;
    layoutRoom = room;
    const auto align = static_cast<TextAlign>(Fraction(alignment).x * 2);
    // The air above the first line and below the last may stick out.
    const auto fits = [room](Vector2 extent, float size) {
        return extent.x <= room.x && extent.y - size * (Font::LineHeight - 1) <= room.y + 0.01f;
    };
    if (shrinkToFit && !wrap) {
        // Unwrapped lines only scale with the size, so one layout tells which size fits, and a long text is laid out
        // twice rather than once for every step.
        const Vector2 extentPerSize = Font::Layout(text, 1, align).size;
        // A text 10 wide per unit of size, in a room of 300, goes from 32 through 30.08 to about
        // 28.3. The last step may end just under `SmallestFontSize`, and a text still too large
        // then sticks out.
        float size = fontSize;
        while (!fits(extentPerSize * size, size) && size > SmallestFontSize) size *= ShrinkStep;
        return layout = Font::Layout(text, size, align);
    }
    for (float size = fontSize;; size *= ShrinkStep) {
        // A new size can break the lines elsewhere, so wrapped text is laid out afresh at each
        // step.
        layout = Font::Layout(text, size, align, wrap ? room.x : 0);
        if (fits(layout.size, size) || !shrinkToFit || size <= SmallestFontSize) return layout;
    }
}

void Text::Paint(CanvasPainter& painter) const {
    if (text.empty()) return;
    const Rect area = GetRectTransform().LocalRect();
    const TextLayout& lines = LayoutIn(area.size);
    const Vector2 origin = area.position + (area.size - lines.size) * Fraction(alignment);
    const TextPaint paint{GetColor(), outlineColor, outline, weight};

    if (shadow != 0) {
        const Vector2 below = origin - Vector2(0, shadow * lines.fontSize);
        Font::Paint(
            lines, paint, painter.PixelsPerUnit(),
            [&](const Rect& glyph, const Rect& uv, Color) {
                // Takes the text's alpha, so the shadow fades with it, and ignores the glyph's own
                // colour.
                painter.Quad({below + glyph.position, glyph.size}, uv, outlineColor.WithAlpha(GetColor().a));
            },
            painter.GrowthToRest());
    }
    Font::Paint(
        lines, paint, painter.PixelsPerUnit(),
        [&](const Rect& glyph, const Rect& uv, Color color) {
            painter.Quad({origin + glyph.position, glyph.size}, uv, color);
        },
        painter.GrowthToRest());
}
