/*
 * Lays text out and paints it from the atlas. Layout strips the colour tags, breaks the glyphs
 * into lines and gives each visible one a pen position, counted from the lower left corner of the
 * block. Paint takes such a layout, finds every glyph in the atlas at a fitting pixel size and
 * hands the caller one quad for each, or two with an outline. Breaking and placing work in font
 * sizes, and only the finished layout is in the caller's units.
 */
#include "engine/render/font.h"

#include <bit>

#include "engine/core/engine.h"
#include "engine/core/utf8.h"
#include "engine/render/typeface.h"

namespace {

using Glyph = TextLayout::Glyph;

constexpr char32_t ReplacementMark = 0xFFFD;
constexpr float LargestPixelSize = 320;
constexpr float WidestOutline = 0.5f;

/// Takes a colour tag off the front of the text. Anything else in angle brackets is ordinary text.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view Opening = "<color=", Closing = "</color>";
    // Goes back to the colour around it, so tags may nest. One with nothing to close is swallowed
    // all the same.
    if (text.starts_with(Closing)) {
        if (!open.empty()) open.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    // A colour's name or number is short; looking further would make a text of many openings slow to lay out.
    constexpr size_t LongestTag = 40;
    const size_t end = text.starts_with(Opening) ? text.substr(0, LongestTag).find('>') : text.npos;
    if (end == text.npos) return false;
    // In "<color=red>" the bracket is at 10 and the name starts at 7, which leaves 3 characters. A
    // failure leaves the text untouched, and the bracket is then read as a glyph.
    const std::optional<Color> color = Color::Parse(text.substr(Opening.size(), end - Opening.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        const char32_t code = Utf8::TakeCodePoint(text).value_or(ReplacementMark);
        // Dropped so that a carriage return with a line feed makes one break. The line feed stays
        // in for BreakLines.
        if (code == '\r') continue;
        glyphs.push_back({code == '\t' ? U' ' : code, {}, open.empty() ? std::nullopt : std::optional{open.back()}});
    }
    return glyphs;
}

struct Line {
    std::span<const Glyph> glyphs;
    float width = 0;
};

/// Breaks at the last space that fits, or within a word that is wider than the limit. Widths are in font sizes.
std::vector<Line> BreakLines(std::span<const Glyph> rest, float limit) {
    Typeface& typeface = Subsystem<Typeface>();
    std::vector<Line> lines;
    for (;;) {
        Line line, toLastSpace;
        size_t count = 0;
        for (; count < rest.size() && rest[count].code != '\n'; ++count) {
            const char32_t code = rest[count].code;
            // Remembers the line as it was before the first of a run of spaces, so the spaces at a
            // break add nothing to its width.
            if (code == ' ' && count > 0 && rest[count - 1].code != ' ') toLastSpace = line;
            const float width = line.width + typeface.Advance(code);
            // Each line takes at least one glyph, even one wider than the limit, or the loop would
            // never end. A limit of 0 means no wrapping.
            if (limit > 0 && width > limit && count > 0) break;
            line = {rest.first(count + 1), width};
        }
        const bool wraps = count < rest.size() && rest[count].code != '\n';
        lines.push_back(wraps && !toLastSpace.glyphs.empty() ? toLastSpace : line);

        rest = rest.subspan(lines.back().glyphs.size());
        while (!rest.empty() && rest.front().code == ' ') rest = rest.subspan(1);
        // Asked before the line feed is taken off, so a text that ends in one gets an empty last
        // line.
        if (rest.empty()) return lines;
        if (rest.front().code == '\n') rest = rest.subspan(1);
    }
}

}  // namespace

TextLayout Font::Layout(std::string_view text, float fontSize, TextAlign align, float wrapWidth) {
    if (fontSize <= 0) return {};
    Typeface& typeface = Subsystem<Typeface>();
    // The lines are spans into this vector, which must stay unchanged until they are placed.
    const std::vector<Glyph> glyphs = Decode(text);
    // The slack lets text fit again into exactly the width that it was measured to have.
    const std::vector<Line> lines = BreakLines(glyphs, wrapWidth / fontSize * 1.0001f);
    // BreakLines returns at least one line, even for an empty text; the maximum of an empty range
    // would be undefined.
    const float widest = std::ranges::max(lines, {}, &Line::width).width;

    TextLayout layout{{}, Vector2{widest, LineHeight * lines.size()} * fontSize, fontSize};
    // Centres the capitals in the top line. With two lines of 1.2 and capitals of 0.7 the baseline
    // is 2.4 - 0.95 = 1.45, which leaves 0.25 above and below them.
    float baseline = LineHeight * lines.size() - (LineHeight + typeface.CapitalHeight()) / 2;
    for (const Line& line : lines) {
        // An align of 0 leaves the line at the left, 1 gives it half of the spare width and 2 all
        // of it.
        float pen = (widest - line.width) * static_cast<int>(align) / 2;
        for (const Glyph& glyph : line.glyphs) {
            if (glyph.code != ' ')
                layout.glyphs.push_back({glyph.code, Vector2{pen, baseline} * fontSize, glyph.color});
            pen += typeface.Advance(glyph.code);
        }
        baseline -= LineHeight;
    }
    return layout;
}

void Font::Paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit,
                 const std::function<void(const Rect&, const Rect&, Color)>& quad, float growthToRest) {
    Typeface& typeface = Subsystem<Typeface>();
    Atlas& atlas = Subsystem<Atlas>();
    const auto sizeAt = [&](float growth) {
        return Atlas::Bucket(std::min(layout.fontSize * pixelsPerUnit * growth, LargestPixelSize));
    };
    const int pixelSize = sizeAt(1), restingSize = sizeAt(growthToRest);

    const auto place = [&](const Glyph& glyph, float growth, Color color) {
        growth = std::min(growth, WidestOutline);
        // The exact bits of the growth are part of the key, so each outline width has its own
        // picture. As it is capped first, all wider ones share one.
        const Atlas::Key key{typeface.InstanceId(), static_cast<int>(glyph.code), {std::bit_cast<int>(growth), 0}};
        // Rounded up to a quarter of a texel: 0.1 at a side of 32 is 3.2, which becomes 3.25.
        const auto outline = [growth](int side) { return std::ceil(growth * side * 4) / 4; };
        const auto paint = [&](int side) { return typeface.Paint(glyph.code, side, outline(side)); };
        // Growing an outline costs the most, and can be done elsewhere.
        Atlas::PaintAnywhere anywhere;
        if (growth > 0) anywhere = [&](int side) { return typeface.Sketch(glyph.code, side, outline(side)); };
        if (restingSize != pixelSize) atlas.Expect(key, restingSize, anywhere);
        const Atlas::Region region = atlas.Find(key, pixelSize, paint, anywhere);
        // Taken from the side of the region found, not the one asked for, so the quad's size is
        // right for either.
        const float unitsPerTexel = layout.fontSize / region.side;
        quad({glyph.pen + region.origin * unitsPerTexel, region.size * unitsPerTexel}, region.uv, color);
    };
    // Outlines and tagged glyphs have colours of their own, and this makes them fade along with
    // the text.
    const Color fade = Color{}.WithAlpha(paint.color.a);
    // All outlines come before the first fill, or a glyph's outline would cover the edge of its
    // neighbour.
    if (paint.outline > 0) {
        for (const Glyph& glyph : layout.glyphs) place(glyph, paint.weight + paint.outline, paint.outlineColor * fade);
    }
    for (const Glyph& glyph : layout.glyphs)
        place(glyph, paint.weight, glyph.color ? *glyph.color * fade : paint.color);
}
