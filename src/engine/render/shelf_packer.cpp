/*
 * Keeps a list of shelves ordered from the bottom up without gaps, each noting how far it is
 * filled from the left. Allocation takes a shelf of fitting height, opens a new one on top, or
 * settles for a taller one. Releasing empties whole shelves, and repacking closes the gaps.
 * Indices of shelves shift as the list changes, so they are looked up by the shelf's bottom.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>
#include <utility>

namespace {

/// Of a shelf that holds a rectangle so high.
int ShelfHeight(int height) { return (height + 7) / 8 * 8; }

}  // namespace

ShelfPacker::ShelfPacker(int squareSide, int reservedSide) : side(squareSide), reserved(reservedSide) { Clear(); }

void ShelfPacker::Clear() {
    shelves.clear();
    // With no shelves yet, this opens the first one at the bottom, so the reserved square lies at
    // 0, 0.
    Allocate(glm::ivec2{reserved});
}

std::optional<glm::ivec2> ShelfPacker::Allocate(glm::ivec2 size) {
    const auto fits = [&](const Shelf& each) { return each.used + size.x <= side && size.y <= each.height; };
    // A close fit comes first: for a height of 20, shelves up to 38 high will do.
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return fits(each) && each.height <= size.y * 3 / 2 + 8; });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        const int height = ShelfHeight(size.y);
        if (bottom + height <= side) {
            shelf = shelves.insert(shelves.end(), {bottom, height});
        } else {
            // Wasting the top of a taller shelf beats painting everything anew.
            shelf = std::ranges::min_element(shelves, {},
                                             [&](const Shelf& each) { return fits(each) ? each.height : side + 1; });
            if (shelf == shelves.end() || !fits(*shelf)) return std::nullopt;
        }
    }
    // An empty shelf that was let go keeps only the height it needs.
    if (const int height = ShelfHeight(size.y); shelf->used == 0 && shelf->height > height) {
        // For a height of 20, an empty shelf of 64 becomes one of 24 with an empty one of 40 above
        // it.
        const Shelf rest{shelf->bottom + height, shelf->height - height};
        shelf->height = height;
        // Inserting may move the list's storage, so the shelf is reached again from the iterator
        // that `insert` returns.
        shelf = std::prev(shelves.insert(std::next(shelf), rest));
    }
    return glm::ivec2{std::exchange(shelf->used, shelf->used + size.x), shelf->bottom};
}

size_t ShelfPacker::ShelfAt(int bottom) const {
    return std::ranges::lower_bound(shelves, bottom, {}, &Shelf::bottom) - shelves.begin();
}

void ShelfPacker::Release(std::vector<bool> kept) {
    kept.front() = true;
    std::vector<Shelf> left;
    for (size_t i = 0; i < shelves.size(); ++i) {
        if (kept[i]) {
            left.push_back(shelves[i]);
        } else if (!kept[i - 1]) {
            // The shelf before was let go too, so the last of `left` is empty and can grow.
            left.back().height += shelves[i].height;
        } else {
            left.push_back({shelves[i].bottom, shelves[i].height});
        }
    }
    if (!kept.back()) left.pop_back();
    shelves = std::move(left);
}

std::vector<glm::ivec2> ShelfPacker::Repack(std::span<const Rectangle> kept) {
    std::vector<glm::ivec2> corners;
    corners.reserve(kept.size());
    std::vector<Shelf> packed;
    auto next = kept.begin();
    for (const Shelf& shelf : shelves) {
        const auto end =
            std::find_if(next, kept.end(), [&](const auto& each) { return each.corner.y != shelf.bottom; });
        // The first shelf begins with the reserved square; the others go once they are empty.
        const bool first = packed.empty();
        if (next == end && !first) continue;
        // Heights are multiples of 8 and a rectangle is no higher than its old shelf, so the new
        // one is no higher either and nothing moves up.
        Shelf moved = first ? Shelf{0, shelf.height, reserved} : Shelf{packed.back().bottom + packed.back().height};
        for (; next != end; ++next) {
            corners.emplace_back(moved.used, moved.bottom);
            moved.used += next->size.x;
            moved.height = std::max(moved.height, ShelfHeight(next->size.y));
        }
        packed.push_back(moved);
    }
    shelves = std::move(packed);
    return corners;
}
