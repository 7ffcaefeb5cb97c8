/*
 * Measures glyphs with one face at a large fixed size and paints them with another, whose size
 * changes as asked. Painting renders the glyph, trims it to what is visible plus a margin, and
 * grows it into that margin for the outline. The first two steps use the shared face; the growing
 * works on its own copy of the pixels, so it can be put off. A glyph that the font lacks becomes a
 * diamond.
 */
#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include "engine/content/resources.h"
#include "engine/render/sdl_surface.h"

namespace {

constexpr const char* FontFile = "Fonts/Lettering.ttf";
// Metrics come in whole pixels, so at this size they give shares to a thousandth.
constexpr int MeasuringSize = 1000;
// Both the side of the diamond and its advance, as a share of the font size.
constexpr float DiamondWidth = 0.75f;

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox Measure(TTF_Font* font, char32_t code) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, code, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

Bitmap Diamond(int pixelSize) {
    const int side = static_cast<int>(DiamondWidth * pixelSize);
    Bitmap bitmap{glm::ivec2{side}};
    for (int i = 0; i < side * side; ++i) {
        const Vector2 offset = glm::abs(Vector2{i % side, i / side} + 0.5f - side * 0.5f);
        // The sum of both offsets makes the diamond, fading over one pixel. At a size of 16 the
        // side is 12: in a middle row the outermost pixel gets 6 - 5.5 - 0.5 = 0, the next one
        // 255.
        bitmap.pixels.emplace_back(static_cast<uint8_t>(255 * Math::Clamp01(side * 0.5f - offset.x - offset.y)));
    }
    return bitmap;
}

/// Cuts the empty space away, but for a margin on every side.
Bitmap Trimmed(const Bitmap& source, int margin) {
    glm::ivec2 low = source.size, high{-1};
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            if (source.pixels[y * source.size.x + x].a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // No pixel was visible, as with a space.
    if (high.x < 0) return {};

    // Pixels 3 to 10 with a margin of 2 make 12 across, and the origin moves by 3 - 2 = 1, so the
    // glyph stays in place.
    Bitmap result{high - low + 1 + 2 * margin, {}, source.origin + Vector2{low - margin}};
    result.pixels.resize(result.size.x * result.size.y);
    for (int y = low.y; y <= high.y; ++y) {
        std::copy_n(&source.pixels[y * source.size.x + low.x], high.x - low.x + 1,
                    &result.pixels[(y - low.y + margin) * result.size.x + margin]);
    }
    return result;
}

/// Stamps a disc on every pixel of the shape's edge. The source needs a margin wider than the radius.
Bitmap Grown(const Bitmap& source, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1, row = source.size.x;
    // The distance to each pixel of the disc, and how far each of its rows reaches before the disc covers nothing.
    std::vector<float> distance(side * side);
    std::vector<int> halfWidth(side, -1);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float length = glm::length(Vector2{x, y});
            distance[(y + reach) * side + x + reach] = length;
            // `edge` below is at most the radius plus 1, so pixels farther out get nothing.
            if (length < radius + 1) halfWidth[y + reach] = std::max(halfWidth[y + reach], x);
        }
    }

    std::vector<uint8_t> alpha(source.pixels.size());
    std::ranges::transform(source.pixels, alpha.begin(), [](glm::u8vec4 pixel) { return pixel.a; });
    const auto solid = [&source](int at) { return source.pixels[at].a == 255; };
    for (int at = 0; at < std::ssize(source.pixels); ++at) {
        if (source.pixels[at].a == 0) continue;
        // A solid pixel among four solid ones is inside, and the edge pixels do the growing. Empty
        // pixels have to be skipped before this, as those on the rim have no neighbours to look
        // at.
        if (solid(at) && solid(at - 1) && solid(at + 1) && solid(at - row) && solid(at + row)) continue;
        // A faint pixel grows less: with a radius of 2, a solid one reaches 3 and one of alpha 51
        // reaches 2.2.
        const float edge = radius + source.pixels[at].a / 255.0f;
        const auto stamp = [edge](float distance, uint8_t& to) {
            const auto cover = static_cast<uint8_t>(255 * Math::Clamp01(edge - distance));
            // Overlapping discs keep the strongest cover instead of adding up.
            to = std::max(to, cover);
            return cover == 255;
        };
        for (int y = -reach; y <= reach; ++y) {
            const int half = halfWidth[y + reach];
            const float* from = &distance[(y + reach) * side + reach - half];
            uint8_t* to = &alpha[at + y * row - half];
            // Each row of the disc is most opaque in its middle: from both ends inwards, once a pixel is wholly
            // covered, so is all between.
            int left = 0, right = 2 * half;
            while (left <= right && !stamp(from[left], to[left])) ++left;
            while (right > left && !stamp(from[right], to[right])) --right;
            if (right > left + 1) std::fill(to + left + 1, to + right, uint8_t{255});
        }
    }

    Bitmap result = source;
    for (size_t i = 0; i < alpha.size(); ++i) {
        // Only pixels that gained cover turn to premultiplied white; the others keep their colour.
        if (alpha[i] > result.pixels[i].a) result.pixels[i] = glm::u8vec4{alpha[i]};
    }
    return result;
}

}  // namespace

struct Typeface::Faces {
    Faces() { TTF_Init(); }
    ~Faces() {
        // The fonts have to be closed while the library is still running.
        TTF_CloseFont(measuring);
        TTF_CloseFont(painting);
        TTF_Quit();
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* painting = nullptr;
    // The size last set on the painting face, which the constructor opens at `MeasuringSize`.
    int paintingSize = MeasuringSize;  ///< Setting a size empties the font's caches.
};

Typeface::Typeface() : faces(std::make_unique<Faces>()) {
    const std::filesystem::path file = Resources::FindFile(FontFile).value_or(FontFile);
    for (TTF_Font** font : {&faces->measuring, &faces->painting}) {
        *font = TTF_OpenFont(file.c_str(), MeasuringSize);
        if (!*font) throw ContentError({std::make_shared<const std::string>(FontFile), 1}, "font", TTF_GetError());
        // Hinting would bend outlines to the pixel grid, differently at each size, and the shares
        // would no longer hold.
        TTF_SetFontHinting(*font, TTF_HINTING_NONE);
    }
    capitalHeight = Measure(faces->measuring, 'H').top / float{MeasuringSize};
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code) {
    // Each code is looked up in the font once; one that it lacks keeps the diamond's width.
    const auto [entry, isNew] = advances.try_emplace(code, DiamondWidth);
    if (isNew && TTF_GlyphIsProvided32(faces->measuring, code)) {
        entry->second = Measure(faces->measuring, code).advance / float{MeasuringSize};
    }
    return entry->second;
}

Bitmap Typeface::Paint(char32_t code, int pixelSize, float outline) { return Sketch(code, pixelSize, outline).paint(); }

Atlas::Sketch Typeface::Sketch(char32_t code, int pixelSize, float outline) {
    TTF_Font* font = faces->painting;
    Bitmap glyph;
    if (TTF_GlyphIsProvided32(font, code)) {
        if (std::exchange(faces->paintingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        const GlyphBox box = Measure(font, code);
        glyph = ToBitmap(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        // The lower left corner relative to the pen on the baseline: an ascent of 15 and a bitmap
        // 20 high give -5, five rows below it.
        glyph.origin = {std::min(box.left, 0), std::max(TTF_FontAscent(font), box.top) - glyph.size.y};
    } else {
        glyph = Diamond(pixelSize);
    }
    // An outline of 2.5 gets a margin of 4, wider than `Grown` reaches.
    glyph = Trimmed(glyph, static_cast<int>(std::ceil(outline)) + 1);
    // Taken before the glyph moves into the function. Growing changes neither, so they hold for
    // the finished picture too.
    const glm::ivec2 size = glyph.size;
    const Vector2 origin = glyph.origin;
    return {size, origin, [glyph = std::move(glyph), outline] { return outline > 0 ? Grown(glyph, outline) : glyph; }};
}
