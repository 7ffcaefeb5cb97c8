/*
 * Resizes pictures pixel by pixel and works out which squares of a large one hold anything. Both
 * index pixels row by row as y * width + x, so a picture must hold as many pixels as its size
 * says.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

Bitmap Bitmap::Fitted(Bitmap bitmap, glm::ivec2 size) {
    Bitmap fitted{size, std::vector<glm::u8vec4>(size.x * size.y), bitmap.origin};
    // Without pixels there is no last row or column to repeat.
    if (bitmap.pixels.empty()) return fitted;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 from = glm::min(glm::ivec2{x, y}, bitmap.size - 1);
            fitted.pixels[y * size.x + x] = bitmap.pixels[from.y * bitmap.size.x + from.x];
        }
    }
    return fitted;
}

std::unique_ptr<Coverage> Coverage::Of(const Bitmap& bitmap) {
    constexpr int SmallestArea = 256 * 256;
    if (bitmap.size.x * bitmap.size.y < SmallestArea) return nullptr;
    auto coverage = std::make_unique<Coverage>();
    // Rounds up, so that a width of 300 gets 19 squares, the last only partly covered.
    coverage->squares = (bitmap.size + Square - 1) / Square;
    coverage->filled.resize(coverage->squares.x * coverage->squares.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.pixels[y * bitmap.size.x + x].a == 0) continue;
            // Reaches one pixel to each side: a pixel at x = 16 marks the squares 0 and 1, one at
            // x = 20 only square 1.
            const glm::ivec2 low = glm::max(glm::ivec2{x - 1, y - 1} / Square, 0);
            const glm::ivec2 high = glm::min(glm::ivec2{x + 1, y + 1} / Square, coverage->squares - 1);
            for (int row = low.y; row <= high.y; ++row) {
                for (int column = low.x; column <= high.x; ++column)
                    coverage->filled[row * coverage->squares.x + column] = true;
            }
        }
    }
    if (std::ranges::count(coverage->filled, true) * 2 > std::ssize(coverage->filled)) return nullptr;
    return coverage;
}
