/*
 * Reads an SVG's text, takes its size and nine-slice border from the root tag, and refuses what
 * cannot be drawn. The text is kept, and painted anew at whatever size the atlas asks for. For
 * drawing, the size on screen picks a side in pixels, the atlas answers with a region, and the
 * region is narrowed to the exact picture, or split into the runs of squares that hold something.
 */
#include "engine/render/sprite.h"

#include <sstream>

#include <SDL_image.h>

#include "engine/content/text_file.h"
#include "engine/content/value.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_surface.h"

namespace {

/// The numbers that an attribute of the tag begins with; none when the tag has no such attribute.
std::optional<std::vector<float>> Numbers(std::string_view tag, const std::string& attribute) {
    size_t at = tag.find(attribute + '=');
    // Only a name after white space counts; otherwise `width=` would be found inside
    // `stroke-width=`.
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
        at = tag.find(attribute + '=', at + 1);
    if (at == tag.npos) return std::nullopt;

    // Skips the name, the equals sign and the opening quote. The closing quote then ends the
    // reading of numbers.
    std::string text{tag.substr(std::min(at + attribute.size() + 2, tag.size()))};
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream{text};
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Width and height count only as a pair of single numbers; failing that, the last two numbers of
// the view box do. Zero, when neither is there, is refused by `ReadFile`.
Vector2 SizeOf(std::string_view root) {
    const auto width = Numbers(root, "width"), height = Numbers(root, "height"), box = Numbers(root, "viewBox");
    if (width && height && width->size() == 1 && height->size() == 1) return {width->front(), height->front()};
    return box && box->size() == 4 ? Vector2{(*box)[2], (*box)[3]} : Vector2{};
}

Bitmap Rasterise(const std::string& svg, int longestSide) {
    // The stream reads the text in place, so `svg` has to outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = ToBitmap(IMG_LoadSizedSVG_RW(stream, longestSide, longestSide));
    SDL_RWclose(stream);
    return bitmap;
}

/// Painted at its own size, the middle slice grown by a native unit on every side.
bool IsOpaqueInTheMiddle(const std::string& svg, Vector2 nativeSize, Vector4 border) {
    constexpr int Margin = 1;
    const Bitmap bitmap = Rasterise(svg, static_cast<int>(std::ceil(std::max(nativeSize.x, nativeSize.y))));
    const Vector2 scale = Vector2{bitmap.size} / nativeSize;
    // With a native size of 64 by 64, painted at 64, and borders of 16, this checks pixels 15 to
    // 48 on both axes.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(Vector2{border[0], border[1]} * scale)) - Margin, 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::ceil((nativeSize - Vector2{border[2], border[3]}) * scale)) + Margin, bitmap.size);
    if (high.x <= low.x || high.y <= low.y) return false;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            if (bitmap.pixels[y * bitmap.size.x + x].a < 255) return false;
        }
    }
    return true;
}

}  // namespace

void Sprite::ReadFile(const std::filesystem::path& file) {
    const SourceLine where{std::make_shared<const std::string>(file.string()), 1};
    svg = std::make_shared<const std::string>(ReadTextFile(file, file.string()));

    const size_t start = svg->find("<svg");
    if (start == svg->npos || svg->find("</svg>", start) == svg->npos) {
        throw ContentError(where, "svg", "not a whole SVG");
    }
    // The closing tag was found above, so there is a `>` for the root tag to end at.
    const std::string_view root = std::string_view{*svg}.substr(start, svg->find('>', start) - start);

    nativeSize = SizeOf(root);
    if (nativeSize.x <= 0 || nativeSize.y <= 0) throw ContentError(where, "svg", "needs a width and a height");
    // A tiny trial painting shows at loading whether the picture can be drawn at all.
    if (Rasterise(*svg, 8).pixels.empty()) throw ContentError(where, "svg", "cannot be drawn");

    if (const auto slice = Numbers(root, "data-slice")) {
        if (slice->size() == 4) border = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
        const bool fits = border.x + border.z <= nativeSize.x && border.y + border.w <= nativeSize.y;
        // The count is tested first, since an empty list has no minimum.
        if (slice->size() != 4 || std::ranges::min(*slice) < 0 || !fits) {
            throw ContentError(where, "data-slice", "expected four borders that fit the picture");
        }
        middleIsOpaque = IsOpaqueInTheMiddle(*svg, nativeSize, border);
    }
}

Bitmap Sprite::Paint(int longestSide) const { return svg ? Rasterise(*svg, longestSide) : Bitmap{}; }

// A native size of 64 by 21 painted at 32 gives 32 by 11, from 10.5. `AtlasUv` needs this size
// before anything is painted.
glm::ivec2 Sprite::PaintedSize(int longestSide) const {
    return glm::ceil(nativeSize * (static_cast<float>(longestSide) / std::max(nativeSize.x, nativeSize.y)));
}

Rect Sprite::AtlasUv(Vector2 pixels, float growthToRest) const {
    Atlas::Region region;
    return AtlasUv(pixels, growthToRest, region);
}

Rect Sprite::AtlasUv(Vector2 pixels, float growthToRest, Atlas::Region& region) const {
    const float longest = std::max(nativeSize.x, nativeSize.y);
    const Vector2 scale = glm::abs(pixels) / nativeSize;
    // The axis stretched more decides: 100 by 50 shown at 200 by 200 asks for a side of 400, not
    // 200. Mirrored sizes count by their absolute value.
    const int side = Atlas::Bucket(longest * std::max(scale.x, scale.y));
    const int restingSide = Atlas::Bucket(longest * std::max(scale.x, scale.y) * growthToRest);
    Atlas::PaintAnywhere anywhere;
    if (svg) {
        // The painting holds the text itself and not the sprite, so it can run later and on
        // another thread.
        anywhere = [this](int at) {
            return Atlas::Sketch{PaintedSize(at), {}, [file = svg, at] { return Rasterise(*file, at); }};
        };
    }
    Atlas& atlas = Subsystem<Atlas>();
    if (restingSide != side) atlas.Expect({InstanceId()}, restingSide, anywhere);
    region = atlas.Find(
        {InstanceId()}, side, [&](int at) { return Paint(at); }, anywhere);

    // The bitmap is rounded up to whole pixels at its right and its bottom.
    const Vector2 exact = glm::min(nativeSize * (region.side / longest), region.size) / float{Atlas::Side};
    return {{region.uv.position.x, region.uv.Max().y - exact.y}, exact};
}

void Sprite::ForEachPart(Vector2 pixels, const std::function<void(const Rect& share, const Rect& uv)>& part,
                         float growthToRest) const {
    Atlas::Region region;
    const Rect uv = AtlasUv(pixels, growthToRest, region);
    if (!region.coverage) return part({{0, 0}, {1, 1}}, uv);

    // In pixels of the atlas, from the picture's lower left corner, above the rows that rounding added below it.
    const Coverage& coverage = *region.coverage;
    const Vector2 texels = uv.size * float{Atlas::Side};
    const float below = region.size.y - texels.y;
    for (int y = 0; y < coverage.squares.y; ++y) {
        for (int x = 0; x < coverage.squares.x; ++x) {
            if (!coverage.Filled(x, y)) continue;
            // Filled squares side by side become one part, which saves a call for each.
            const int first = x;
            while (x + 1 < coverage.squares.x && coverage.Filled(x + 1, y)) ++x;
            // Squares are counted from the bitmap's lower edge, so they shift down by the added
            // rows and are clipped to the picture.
            const Vector2 low = glm::max(Vector2{first, y} * float{Coverage::Square} - Vector2{0, below}, 0.0f);
            const Vector2 high = glm::min(Vector2{x + 1, y + 1} * float{Coverage::Square} - Vector2{0, below}, texels);
            // Nothing is left of a square that holds only what rounding added.
            if (high.x <= low.x || high.y <= low.y) continue;
            part({low / texels, (high - low) / texels},
                 {uv.position + low / float{Atlas::Side}, (high - low) / float{Atlas::Side}});
        }
    }
}
