#include "engine/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/time.h"
#include "engine/render/gl.h"

namespace {

/// Frames that a size must hold before it is painted as such.
constexpr long SettlingFrames = 6;
/// Of the square of plain white in the lower left corner.
constexpr int WhiteSide = 4;

/// Of a shelf that holds a picture so high, framed: a few heights serve many pictures.
int ShelfHeight(int framedHeight) { return (framedHeight + 7) / 8 * 8; }

/// Cut or grown to that size, repeating its last row and column.
Bitmap Fitted(Bitmap bitmap, glm::ivec2 size) {
    Bitmap fitted{size, std::vector<glm::u8vec4>(size.x * size.y), bitmap.origin};
    if (bitmap.pixels.empty()) return fitted;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 from = glm::min(glm::ivec2{x, y}, bitmap.size - 1);
            fitted.pixels[y * size.x + x] = bitmap.pixels[from.y * bitmap.size.x + from.x];
        }
    }
    return fitted;
}

}  // namespace

std::unique_ptr<Coverage> Coverage::Of(const Bitmap& bitmap) {
    constexpr int SmallestArea = 256 * 256;
    if (bitmap.size.x * bitmap.size.y < SmallestArea) return nullptr;
    auto coverage = std::make_unique<Coverage>();
    coverage->squares = (bitmap.size + Square - 1) / Square;
    coverage->filled.resize(coverage->squares.x * coverage->squares.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.pixels[y * bitmap.size.x + x].a == 0) continue;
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

/// Paints what is handed to them in turn, and finishes all of it before they stop.
class Atlas::PaintingThreads {
public:
    explicit PaintingThreads(int count) {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    }
    ~PaintingThreads() {
        {
            const std::lock_guard lock{guard};
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    /// How many pictures they have painted so far.
    long Finished() const { return finished.load(std::memory_order_acquire); }

    std::future<Bitmap> Paint(std::function<Bitmap()> paint) {
        std::packaged_task<Bitmap()> task{std::move(paint)};
        std::future<Bitmap> bitmap = task.get_future();
        {
            const std::lock_guard lock{guard};
            queue.push_back(std::move(task));
        }
        wake.notify_one();
        return bitmap;
    }

private:
    void Work() {
        for (;;) {
            std::packaged_task<Bitmap()> task;
            {
                std::unique_lock lock{guard};
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (queue.empty()) return;
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
            finished.fetch_add(1, std::memory_order_release);
        }
    }

    std::mutex guard;
    std::condition_variable wake;
    std::deque<std::packaged_task<Bitmap()>> queue;
    bool stopping = false;
    std::atomic<long> finished{0};
    std::vector<std::thread> threads;
};

Atlas::Atlas()
    : texture(std::make_unique<Texture>(glm::ivec2{Side})), painters(std::make_unique<PaintingThreads>(Painters)) {
    Clear();
}
Atlas::~Atlas() = default;

int Atlas::Bucket(float pixels) {
    const auto wanted = static_cast<unsigned>(pixels > 8 ? std::ceil(std::min<float>(pixels, Largest)) : 8);
    const unsigned step = std::bit_floor(wanted) / 4;
    return static_cast<int>((wanted + step - 1) / step * step);
}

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

Atlas::Placed& Atlas::Place(const Key& key, glm::ivec2 size) {
    const long frame = Time::FrameCount();
    const glm::ivec2 framedSize = size + 2;

    // Room comes first from the shelves that were drawn from longest ago, one by one, down to those that hold nothing
    // drawn in this frame or the last; then from moving together what was drawn in either, and letting go of the rest;
    // then from keeping only what this frame drew. Moving pictures costs far less than painting them again.
    std::optional<glm::ivec2> corner = Allocate(framedSize);
    for (const long lastUse : ShelfLastUses()) {
        if (corner || lastUse >= frame - 1) break;
        if (Evict(lastUse + 1)) corner = Allocate(framedSize);
    }
    for (const long keptFrom : {frame - 1, frame}) {
        if (corner) break;
        Settle();
        OnFull.Raise();
        Repack(keptFrom);
        corner = Allocate(framedSize);
    }
    if (!corner) {
        Clear();
        corner = Allocate(framedSize);
    }
    const Rect uv{Vector2{*corner + 1} / float{Side}, Vector2{size} / float{Side}};
    return regions[key] = {{uv, size, {}, key.side}, {}, *corner, frame};
}

const Texture& Atlas::GetTexture() {
    Settle();
    return *texture;
}

void Atlas::Settle() {
    for (auto& [key, bitmap] : std::exchange(settling, {})) WriteIn(key, bitmap.get());
}

void Atlas::WriteInPainted(long frame) {
    if (settling.empty()) return;
    if (settlingFrame != frame) {
        Settle();
    } else if (painters->Finished() != settledAt) {
        // So that what is painted goes into the texture, and its memory is let go, as soon as it can.
        SettlePainted();
    }
}

void Atlas::SettlePainted() {
    settledAt = painters->Finished();
    std::erase_if(settling, [this](auto& each) {
        if (each.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        WriteIn(each.first, each.second.get());
        return true;
    });
}

void Atlas::WriteIn(const Key& key, Bitmap painted) {
    const auto placed = regions.find(key);
    if (placed == regions.end()) return;
    // What was told of its size holds only to within a pixel of rounding; the frame repeats the edge.
    const glm::ivec2 size = glm::ivec2(placed->second.region.size);
    if (painted.size != size) painted = Fitted(std::move(painted), size);
    WriteFramed(placed->second.corner, painted);
    placed->second.coverage = Coverage::Of(painted);
    placed->second.region.coverage = placed->second.coverage.get();
}

Atlas::Region Atlas::Find(const Key& picture, int side, const std::function<Bitmap(int side)>& paint,
                          const PaintAnywhere& anywhere) {
    Key key = picture;
    key.side = 0;
    Sizes& known = sizes[key];
    const long frame = Time::FrameCount();
    WriteInPainted(frame);
    if (std::exchange(prunedFrame, frame) != frame) {
        // What was painted for a size that was no longer shown by the frame it was due in is let go.
        std::erase_if(painting, [frame](const auto& each) { return each.second.due < frame - 1; });
    }
    if (known.shown.back() != frame) known.shown = {known.shown.back(), frame};
    const bool shownBefore = known.shown.front() == frame - 1;
    std::erase_if(known.asked, [&](const auto& each) { return each.last < frame - 1; });
    auto asked = std::ranges::find(known.asked, side, &Sizes::Asked::side);
    if (asked == known.asked.end()) asked = known.asked.insert(asked, {side, frame});
    asked->last = frame;

    key.side = side;
    if (const auto found = regions.find(key); found != regions.end()) {
        found->second.used = frame;
        return found->second.region;
    }

    // Drawn smaller, a picture stays sharp, so the smallest larger one is best; a smaller one blurs a little.
    std::optional<int> standIn;
    const auto better = [side](int each, int than) { return each >= side ? than < side || each < than : each > than; };
    for (const int each : known.painted) {
        if (each * 3 >= side * 2 && each <= side * 2 && (!standIn || better(each, *standIn))) standIn = each;
    }
    const auto standingIn = [&] {
        Placed& placed = regions.at({key.source, key.item, key.variant, *standIn});
        placed.used = frame;
        return placed.region;
    };
    if (standIn && shownBefore && frame - asked->since < SettlingFrames) return standingIn();

    std::optional<Bitmap> painted;
    if ((!standIn || !shownBefore) && anywhere) {
        // Needed at once: painted beside whatever else this frame needs, and written in before it is drawn.
        Sketch sketch = anywhere(side);
        if (sketch.size.x <= 0 || sketch.size.y <= 0) return regions[key].region = {{White(), {}}, {}, {}, side};
        Placed& placed = Place(key, sketch.size);
        placed.region.origin = sketch.origin;
        settling.emplace_back(key, painters->Paint(std::move(sketch.paint)));
        settlingFrame = frame;
        sizes[{picture.source, picture.item, picture.variant}].painted.push_back(side);
        return placed.region;
    }
    if (standIn && shownBefore && anywhere) {
        auto job = painting.find(key);
        if (job == painting.end()) {
            // Whatever was being painted at a size no longer asked for is not wanted; the same picture may be shown
            // at other sizes besides.
            std::erase_if(painting, [&](const auto& each) {
                const Key& other = each.first;
                return other.source == key.source && other.item == key.item && other.variant == key.variant &&
                       std::ranges::find(known.asked, other.side, &Sizes::Asked::side) == known.asked.end();
            });
            job = painting.try_emplace(key, painters->Paint(anywhere(side).paint), frame + PaintingFrames).first;
        }
        if (frame < job->second.due) return standingIn();
        painted = job->second.bitmap.get();
        painting.erase(job);
    }
    const Region region = Find(key, [&] { return painted ? std::move(*painted) : paint(side); });
    sizes[{picture.source, picture.item, picture.variant}].painted.push_back(side);  // after whatever room was made
    return region;
}

std::vector<long> Atlas::ShelfLastUses() const {
    std::vector<long> lastUses(shelves.size(), std::numeric_limits<long>::min());
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y < 0) continue;
        long& lastUse = lastUses[ShelfAt(placed.corner.y)];
        lastUse = std::max(lastUse, placed.used);
    }
    std::ranges::sort(lastUses);
    lastUses.erase(std::ranges::unique(lastUses).begin(), lastUses.end());
    return lastUses;
}

size_t Atlas::ShelfAt(int bottom) const {
    return std::ranges::lower_bound(shelves, bottom, {}, &Shelf::bottom) - shelves.begin();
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

bool Atlas::Evict(long keptFrom) {
    std::vector<bool> kept(shelves.size());
    kept[0] = true;  // plain white
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && placed.used >= keptFrom) kept[ShelfAt(placed.corner.y)] = true;
    }
    if (std::ranges::all_of(kept, std::identity{})) return false;

    std::vector<Key> gone;
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && !kept[ShelfAt(placed.corner.y)]) gone.push_back(key);
    }
    for (const Key& key : gone) Forget(key);
    // The shelves that were let go join up into one, and those at the top give their room back.
    std::vector<Shelf> left;
    for (size_t i = 0; i < shelves.size(); ++i) {
        if (kept[i]) {
            left.push_back(shelves[i]);
        } else if (i > 0 && !kept[i - 1]) {
            left.back().height += shelves[i].height;
        } else {
            left.push_back({shelves[i].bottom, shelves[i].height});
        }
    }
    if (!kept.back()) left.pop_back();
    shelves = std::move(left);
    return true;
}

void Atlas::Repack(long keptFrom) {
    std::vector<Key> gone;
    for (const auto& [key, placed] : regions) {
        if (placed.corner.y >= 0 && placed.used < keptFrom) gone.push_back(key);
    }
    for (const Key& key : gone) Forget(key);

    // Shelf by shelf from the bottom, and along each from the left, what is kept moves down and to the left: into
    // room that nothing still to move holds. So it moves within the texture, a few rows at a time, and the memory of
    // a copy of everything kept is never needed.
    std::vector<std::pair<glm::ivec2, Placed*>> kept;
    for (auto& [key, placed] : regions) {
        if (placed.corner.y >= 0) kept.emplace_back(placed.corner, &placed);
    }
    std::ranges::sort(kept, {}, [](const auto& each) { return std::pair{each.first.y, each.first.x}; });

    std::vector<Shelf> packed;
    auto next = kept.begin();
    for (const Shelf& shelf : shelves) {
        const auto end = std::find_if(next, kept.end(), [&](const auto& each) { return each.first.y != shelf.bottom; });
        // The first shelf begins with plain white, which stays where it is; the others go once they are empty.
        const bool first = packed.empty();
        if (next == end && !first) continue;
        Shelf moved = first ? Shelf{0, shelf.height, WhiteSide} : Shelf{packed.back().bottom + packed.back().height};
        for (; next != end; ++next) {
            Placed& placed = *next->second;
            const glm::ivec2 size = glm::ivec2(placed.region.size) + 2, to{moved.used, moved.bottom};
            Move(placed.corner, to, size);
            placed.corner = to;
            placed.region.uv.position = Vector2{to + 1} / float{Side};
            moved.used += size.x;
            moved.height = std::max(moved.height, ShelfHeight(size.y));
        }
        packed.push_back(moved);
    }
    shelves = std::move(packed);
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
    const auto family = sizes.find({key.source, key.item, key.variant});
    if (family != sizes.end()) std::erase(family->second.painted, key.side);
    regions.erase(key);
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = 0;
    for (const int part : {key.source, key.item, key.variant.x, key.variant.y, key.side}) hash = hash * 1000003 + part;
    return hash;
}

void Atlas::Clear() {
    settling.clear();
    regions.clear();
    for (auto& [picture, known] : sizes) known.painted.clear();
    ClearShelves();
}

void Atlas::ClearShelves() {
    shelves.clear();
    const glm::ivec2 size{WhiteSide};
    const std::vector white(size.x * size.y, glm::u8vec4{255});
    texture->Write(Allocate(size).value(), size, white.data());
}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    const auto fits = [size](const Shelf& each) { return each.used + size.x <= Side && size.y <= each.height; };
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return fits(each) && each.height <= size.y * 3 / 2 + 8; });
    if (shelf == shelves.end()) {
        const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        const int height = ShelfHeight(size.y);
        if (bottom + height <= Side) {
            shelf = shelves.insert(shelves.end(), {bottom, height});
        } else {
            // Wasting the top of a taller shelf beats painting everything anew.
            shelf = std::ranges::min_element(shelves, {},
                                             [&](const Shelf& each) { return fits(each) ? each.height : Side + 1; });
            if (shelf == shelves.end() || !fits(*shelf)) return std::nullopt;
        }
    }
    // An empty shelf that was let go keeps only the height it needs.
    if (const int height = ShelfHeight(size.y); shelf->used == 0 && shelf->height > height) {
        const Shelf rest{shelf->bottom + height, shelf->height - height};
        shelf->height = height;
        shelf = std::prev(shelves.insert(std::next(shelf), rest));
    }
    return glm::ivec2{std::exchange(shelf->used, shelf->used + size.x), shelf->bottom};
}
