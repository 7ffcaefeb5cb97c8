#pragma once

#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/shelf_packer.h"

class PaintingThreads;
class Texture;

/// The one texture that holds every sprite and glyph on show, each at the size it is shown in. A `Subsystem`, usable
/// only while drawing. Ask for a region anew each frame.
class Atlas : public Referable {
public:
    static constexpr int Side = 2048;
    /// No side of a picture may be longer.
    static constexpr int Largest = 1024;
    /// Frames from asking another thread for a picture to showing it.
    static constexpr long PaintingFrames = 2;
    /// Threads that paint pictures for it. More would take more of the cores that the rasteriser fills pixels on, and
    /// each thread keeps memory of its own that it has freed.
    static constexpr int Painters = 4;

    struct Region {
        Rect uv;                             ///< Upright: `position` is the picture's lower left corner.
        Vector2 size, origin;                ///< As in its `Bitmap`.
        int side = 0;                        ///< The size it was painted at, of a picture found by its size.
        const Coverage* coverage = nullptr;  ///< Of a large picture with empty squares. Only while drawing.
    };
    using Key = PictureKey;

    Atlas();
    ~Atlas() override;

    /// Rounds a size in pixels up to one of a few steps, so that what grows and shrinks is not painted every frame.
    static int Bucket(float pixels) { return PictureSizes::Bucket(pixels, Largest); }
    /// Texture coordinates of plain white. They never change.
    static Vector2 White() { return Vector2{2.0f / Side}; }

    /// A picture readied on the thread that draws, to be painted on any other: its size and origin, told beforehand,
    /// and what paints it, which holds all that it needs and touches nothing else.
    struct Sketch {
        glm::ivec2 size;
        Vector2 origin;
        std::function<Bitmap()> paint;
    };
    /// Readies a picture at a size. One that must be shown at once is then painted beside the others that the frame
    /// needs, and written into the texture before anything is drawn with it.
    using PaintAnywhere = std::function<Sketch(int side)>;

    /// Calls `paint` when the picture is not there yet.
    Region Find(const Key& key, const std::function<Bitmap()>& paint);
    /// The picture at a size in pixels, a `Bucket`. While it grows or shrinks from one frame to the next, the same
    /// picture at a size near that stands in for it, so that a moving picture is not painted anew every frame; once
    /// its size has held for a few frames, or when it was not shown in the frame before, it is painted at its own.
    /// With `anywhere`, a size that has held is painted on another thread while the one near it still stands in, and
    /// shown `PaintingFrames` later, waiting for it then if need be, so that what a frame shows never depends on how
    /// long the painting took.
    Region Find(const Key& picture, int side, const std::function<Bitmap(int side)>& paint,
                const PaintAnywhere& anywhere = {});
    /// The picture will come to rest at that size, a `Bucket`, and is to be sharp there from the first frame: painted
    /// beforehand on another thread with `anywhere`, or else at once when that size is first asked for. Ask for it in
    /// each frame that it is on its way.
    void Expect(const Key& picture, int side, const PaintAnywhere& anywhere);
    /// Once every picture that is still being painted for this frame is in it. A region of one has no `coverage` in
    /// the frame that asks for it first.
    const Texture& GetTexture();

    /// The atlas is full and about to move its pictures or start afresh: draw now whatever was batched with its
    /// regions.
    Event<> OnFull;

private:
    struct Placed {
        Region region;
        std::shared_ptr<const Coverage> coverage;
        glm::ivec2 corner{-1};  ///< Of its frame, on the bottom of its shelf; none for what has no pixels.
        long used = 0;          ///< The last frame that asked for it.
    };
    struct Painting {
        std::future<Bitmap> bitmap;
        long due = 0;       ///< The frame that shows it.
        long expected = 0;  ///< The last frame that expected it, of a size that something is on its way to.
    };

    /// Makes room for a picture of that size, framed, and gives it its place.
    Placed& Place(const Key& key, glm::ivec2 size);
    void WriteIn(const Key& key, Bitmap painted);
    void Clear();
    /// Writes the bitmap with a frame round it, its corner at the frame's.
    void WriteFramed(glm::ivec2 corner, const Bitmap& bitmap) const;
    /// The last frames that asked for something on each shelf, oldest first, each once.
    std::vector<long> ShelfLastUses() const;
    /// Lets go of the shelves that hold nothing asked for since that frame; false when there are none.
    bool Evict(long keptFrom);
    /// Lets go of what was not asked for since that frame, and moves the rest down and to the left, closing the gaps.
    void Repack(long keptFrom);
    /// Within the texture, where the two may overlap only if `to` lies below or to the left of `from`.
    void Move(glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const;
    /// Forgets a picture that no longer has a place.
    void Forget(const Key& key);

    // Handing pictures to the painting threads, and writing them in (atlas_painting.cpp).

    /// Places a picture that this frame needs and paints it on another thread, to be written in before it is drawn.
    Region PaintForThisFrame(const Key& key, Sketch sketch);
    /// What was painted for a size that was no longer shown by the frame it was due in, or is no longer expected, is
    /// let go.
    void DropOverdue(long frame);
    /// What was painted beforehand for a size that is now asked for, waiting for it if need be.
    std::optional<Bitmap> PaintedBeforehand(const Key& key);
    /// Paints the picture at a size that held on another thread, once, to be shown `PaintingFrames` later. Gives it
    /// once it is due, and none before.
    std::optional<Bitmap> PaintedLater(const Key& key, const PaintAnywhere& anywhere, long frame);
    /// Writes in the pictures that this frame asked for and other threads paint, once they are painted.
    void Settle();
    /// Writes in those that are painted already, and all that an earlier frame asked for.
    void WriteInPainted(long frame);
    /// Writes in those that are painted already.
    void SettlePainted();

    std::unique_ptr<Texture> texture;
    std::unordered_map<Key, Placed, Key::Hash> regions;
    ShelfPacker shelves;
    PictureSizes sizes;

    std::unordered_map<Key, Painting, Key::Hash> painting;  ///< On other threads, at the size in the key.
    long prunedFrame = -1;
    /// Placed already, and painted on other threads for the frame that asked for them.
    std::vector<std::pair<Key, std::future<Bitmap>>> settling;
    long settlingFrame = 0;
    long settledAt = 0;  ///< How many pictures the painters had painted when those painted were last written in.
    std::unique_ptr<PaintingThreads> painters;  ///< Last, so that it stops before what it paints for goes.
};
