#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

enum class TextAlign { Left, Center, Right };

/// Text set in lines, in the units of its font size. The origin is the lower left corner of the block.
struct TextLayout {
    struct Glyph {
        char32_t code = 0;
        Vector2 pen;                 ///< On the baseline.
        std::optional<Color> color;  ///< From a colour tag.
    };

    std::vector<Glyph> glyphs;  ///< Without the spaces.
    Vector2 size;               ///< The widest line, and the height of all lines.
    float fontSize = 0;
};

struct TextPaint {
    Color color;  ///< Its alpha also fades tagged glyphs and the outline.
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;  ///< Its width, as a share of the font size.
    float weight = 0;   ///< How far the strokes grow on each side, in the same measure.
};

/// The game's lettering.
namespace Font {

/// As a share of the font size. Capitals stand in the middle of their line.
inline constexpr float LineHeight = 1.2f;

/// Sets UTF-8 text, which may hold line breaks and `<color=#RRGGBB>tags</color>`. What is not valid UTF-8 becomes
/// replacement marks. Lines wrap at `wrapWidth` when it is positive, and align within the widest. Needs no GL context.
TextLayout Layout(std::string_view text, float fontSize, TextAlign align = TextAlign::Left, float wrapWidth = 0);

/// Calls `quad` for each rectangle to draw from the `Atlas`, outlines first, in the layout's units. `growthToRest` is
/// how many times larger the text will be drawn once it comes to rest, where it is then to be sharp at once. Only
/// while drawing.
void Paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit,
           const std::function<void(const Rect& area, const Rect& uv, Color color)>& quad, float growthToRest = 1);

}  // namespace Font
