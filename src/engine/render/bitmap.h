#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

/// Premultiplied RGBA, the bottom row first.
struct Bitmap {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
    Vector2 origin;  ///< Pixels from a glyph's pen to the lower left corner.

    /// Cut or grown to that size, repeating its last row and column.
    static Bitmap Fitted(Bitmap bitmap, glm::ivec2 size);
};

/// Which squares of a large picture hold anything, so that what draws it can leave out the empty ones: blending
/// nothing costs a software rasteriser as much as blending a picture.
struct Coverage {
    static constexpr int Square = 16;  ///< Pixels to a side.

    /// None for a picture too small for it to pay, or one that is mostly filled.
    static std::unique_ptr<Coverage> Of(const Bitmap& bitmap);
    bool Filled(int x, int y) const { return filled[y * squares.x + x]; }

    glm::ivec2 squares;
    /// Row by row, the bottom row first. A square counts as filled also when a pixel next to it is, which a filter
    /// would blend into it.
    std::vector<bool> filled;
};
