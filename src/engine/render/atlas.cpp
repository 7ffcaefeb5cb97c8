#include "engine/render/atlas.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/gl.h"
#include "engine/render/painting_threads.h"

namespace {

/// Of the square of plain white in the lower left corner.
constexpr int WhiteSide = 4;

}  // namespace

Atlas::Atlas()
    : texture(std::make_unique<Texture>(glm::ivec2{Side})),
      shelves(Side, WhiteSide),
      painters(std::make_unique<PaintingThreads>(Painters)) {
    Clear();
}
Atlas::~Atlas() = default;

Atlas::Region Atlas::Find(const Key& key, const std::function<Bitmap()>& paint) {
    const long frame = Time::FrameCount();
    WriteInPainted(frame);
    if (const auto known = regions.find(key); known != regions.end()) {
        known->second.used = frame;
        return known->second.region;
    }

    const Bitmap bitmap = paint();
    if (bitmap.pixels.empty()) return regions[key].region = {{White(), {}}, {}, {}, key.side};
    Placed& placed = Place(key, bitmap.size);
    placed.region.origin = bitmap.origin;
    WriteFramed(placed.corner, bitmap);
    placed.coverage = Coverage::Of(bitmap);
    placed.region.coverage = placed.coverage.get();
    return placed.region;
}

Atlas::Region Atlas::Find(const Key& picture, int side, const std::function<Bitmap(int side)>& paint,
                          const PaintAnywhere& anywhere) {
    const long frame = Time::FrameCount();
    WriteInPainted(frame);
    DropOverdue(frame);
    const Key key = picture.AtSide(side);
    const PictureSizes::Answer answer = sizes.Ask(key, frame);
    if (const auto found = regions.find(key); found != regions.end()) {
        found->second.used = frame;
        return found->second.region;
    }

    const auto standingIn = [&] {
        Placed& placed = regions.at(key.AtSide(*answer.standIn));
        placed.used = frame;
        return placed.region;
    };
    // What comes to rest is sharp at once, from what was painted while it was on its way where that is done.
    std::optional<Bitmap> painted = answer.resting ? PaintedBeforehand(key) : std::nullopt;
    const bool mayStandIn = answer.standIn && answer.shownBefore && !answer.resting;
    if (!painted && mayStandIn && !answer.held) return standingIn();
    // Needed at once: painted beside whatever else this frame needs, and written in before it is drawn.
    if (!painted && !mayStandIn && anywhere) return PaintForThisFrame(key, anywhere(side));

    if (!painted && anywhere) {
        painted = PaintedLater(key, anywhere, frame);
        if (!painted) return standingIn();
    }
    const Region region = Find(key, [&] { return painted ? std::move(*painted) : paint(side); });
    sizes.Painted(key);  // after whatever room was made
    return region;
}

const Texture& Atlas::GetTexture() {
    Settle();
    return *texture;
}

Atlas::Placed& Atlas::Place(const Key& key, glm::ivec2 size) {
    const long frame = Time::FrameCount();
    const glm::ivec2 framedSize = size + 2;

    // Room comes first from the shelves that were drawn from longest ago, one by one, down to those that hold nothing
    // drawn in this frame or the last; then from moving together what was drawn in either, and letting go of the rest;
    // then from keeping only what this frame drew. Moving pictures costs far less than painting them again.
    std::optional<glm::ivec2> corner = shelves.Allocate(framedSize);
    for (const long lastUse : ShelfLastUses()) {
        if (corner || lastUse >= frame - 1) break;
        if (Evict(lastUse + 1)) corner = shelves.Allocate(framedSize);
    }
    for (const long keptFrom : {frame - 1, frame}) {
        if (corner) break;
        Settle();
        OnFull.Raise();
        Repack(keptFrom);
        corner = shelves.Allocate(framedSize);
    }
    if (!corner) {
        Clear();
        corner = shelves.Allocate(framedSize);
    }
    const glm::ivec2 at = corner.value();
    const Rect uv{Vector2{at + 1} / float{Side}, Vector2{size} / float{Side}};
    return regions[key] = {{uv, size, {}, key.side}, {}, at, frame};
}

void Atlas::WriteIn(const Key& key, Bitmap painted) {
    const auto placed = regions.find(key);
    if (placed == regions.end()) return;
    // What was told of its size holds only to within a pixel of rounding; the frame repeats the edge.
    const glm::ivec2 size = glm::ivec2(placed->second.region.size);
    if (painted.size != size) painted = Bitmap::Fitted(std::move(painted), size);
    WriteFramed(placed->second.corner, painted);
    placed->second.coverage = Coverage::Of(painted);
    placed->second.region.coverage = placed->second.coverage.get();
}

void Atlas::WriteFramed(glm::ivec2 corner, const Bitmap& bitmap) const {
    // A frame that repeats the edge keeps the neighbours out of the filtering. Its sides are written from the
    // bitmap's own first and last rows and columns.
    const glm::ivec2 size = bitmap.size, inner = corner + 1;
    const auto from = [&](bool right, bool top) {
        return &bitmap.pixels[(top ? size.y - 1 : 0) * size.x + (right ? size.x - 1 : 0)];
    };
    const auto beside = [&](bool after, int length) { return after ? length : -1; };
    texture->Write(inner, size, from(false, false));
    for (const bool top : {false, true})
        texture->Write(inner + glm::ivec2{0, beside(top, size.y)}, {size.x, 1}, from(false, top));
    for (const bool right : {false, true}) {
        texture->Write(inner + glm::ivec2{beside(right, size.x), 0}, {1, size.y}, from(right, false), size.x);
        for (const bool top : {false, true})
            texture->Write(inner + glm::ivec2{beside(right, size.x), beside(top, size.y)}, {1, 1}, from(right, top));
    }
}

std::vector<long> Atlas::ShelfLastUses() const {
    std::vector<long> lastUses(shelves.Count(), std::numeric_limits<long>::min());
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y < 0) continue;
        long& lastUse = lastUses[shelves.ShelfAt(placed.corner.y)];
        lastUse = std::max(lastUse, placed.used);
    }
    std::ranges::sort(lastUses);
    lastUses.erase(std::ranges::unique(lastUses).begin(), lastUses.end());
    return lastUses;
}

bool Atlas::Evict(long keptFrom) {
    std::vector<bool> kept(shelves.Count());
    kept[0] = true;  // plain white
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && placed.used >= keptFrom) kept[shelves.ShelfAt(placed.corner.y)] = true;
    }
    if (std::ranges::all_of(kept, std::identity{})) return false;

    std::vector<Key> gone;
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && !kept[shelves.ShelfAt(placed.corner.y)]) gone.push_back(key);
    }
    for (const Key& key : gone) Forget(key);
    shelves.Release(std::move(kept));
    return true;
}

void Atlas::Repack(long keptFrom) {
    std::vector<Key> gone;
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && placed.used < keptFrom) gone.push_back(key);
    }
    for (const Key& key : gone) Forget(key);

    // Moved within the texture, a few rows at a time, so that the memory of a copy of everything kept is never needed.
    std::vector<Placed*> kept;
    for (auto& [key, placed] : regions) {
        if (placed.corner.y >= 0) kept.push_back(&placed);
    }
    std::ranges::sort(kept, {}, [](const Placed* each) { return std::pair{each->corner.y, each->corner.x}; });
    std::vector<ShelfPacker::Rectangle> framed;
    for (const Placed* each : kept) framed.push_back({each->corner, glm::ivec2(each->region.size) + 2});
    const std::vector<glm::ivec2> corners = shelves.Repack(framed);
    for (size_t i = 0; i < kept.size(); ++i) {
        Move(kept[i]->corner, corners[i], framed[i].size);
        kept[i]->corner = corners[i];
        kept[i]->region.uv.position = Vector2{corners[i] + 1} / float{Side};
    }
}

void Atlas::Move(glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const {
    if (from == to) return;
    // From the bottom row up, so that no row is written before it has been read.
    constexpr int Pixels = 64 * 1024;
    const int rows = std::max(1, Pixels / size.x);
    for (int row = 0; row < size.y; row += rows) {
        const glm::ivec2 part{size.x, std::min(rows, size.y - row)};
        const std::vector<glm::u8vec4> pixels = texture->Read(from + glm::ivec2{0, row}, part);
        texture->Write(to + glm::ivec2{0, row}, part, pixels.data());
    }
}

void Atlas::Forget(const Key& key) {
    sizes.Forget(key);
    regions.erase(key);
}

void Atlas::Clear() {
    settling.clear();
    regions.clear();
    sizes.ForgetAllPainted();
    shelves.Clear();
    const std::vector white(WhiteSide * WhiteSide, glm::u8vec4{255});
    texture->Write({0, 0}, glm::ivec2{WhiteSide}, white.data());
}
