#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// Packs rectangles into a square in shelves: rows as high as the rectangles they were opened for, filled from the
/// left. A few heights serve many rectangles, and room is given back a shelf at a time.
class ShelfPacker {
public:
    struct Rectangle {
        glm::ivec2 corner, size;
    };

    /// `reserved`: the side of a square in the lower left corner that is always there and never moves.
    ShelfPacker(int side, int reserved);

    /// Nothing but the reserved square.
    void Clear();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    size_t Count() const { return shelves.size(); }
    /// The shelf whose bottom is on that row.
    size_t ShelfAt(int bottom) const;
    /// Empties the shelves that are not kept; the first, which holds the reserved square, always is. Those let go next
    /// to each other join up into one, and those at the top give their room back.
    void Release(std::vector<bool> kept);
    /// Packs what is kept anew, shelf by shelf from the bottom and along each from the left, and answers where each
    /// goes. `kept` is in that order, by the bottom of its shelf and then from the left. Each rectangle goes down and
    /// to the left, into room that none still to move holds, so they can be moved in that order within the square.
    std::vector<glm::ivec2> Repack(std::span<const Rectangle> kept);

private:
    struct Shelf {
        int bottom = 0, height = 0, used = 0;
    };

    int side, reserved;
    std::vector<Shelf> shelves;
};
