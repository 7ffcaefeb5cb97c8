#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

#include "engine/render/atlas.h"

/// A picture drawn from an SVG file at whatever size it is shown in.
class Sprite : public Asset {
public:
    static constexpr const char* Extension = ".svg";

    Sprite() = default;

    /// The file's own width and height.
    Vector2 NativeSize() const { return nativeSize; }
    /// The nine-slice border in native units: the root's `data-slice="left bottom right top"`, or zero.
    Vector4 Border() const { return border; }
    /// Whether the middle of nine slices is wholly opaque, and so is the edge round it that filtering blends in.
    bool MiddleIsOpaque() const { return middleIsOpaque; }

    /// Premultiplied, with its longest side that many pixels long.
    virtual Bitmap Paint(int longestSide) const;
    /// The size that `Paint` gives: the longest side as asked, the other in proportion, rounded up.
    glm::ivec2 PaintedSize(int longestSide) const;

    /// Where it lies in the `Atlas`, sharp when the whole picture covers that many pixels. `growthToRest` is how many
    /// times larger it will be drawn once it comes to rest, where it is then to be sharp at once. Only while drawing.
    Rect AtlasUv(Vector2 pixels, float growthToRest = 1) const;
    /// The parts of the picture that hold anything, each by its share of the whole and where it lies in the `Atlas`:
    /// the whole picture, or for a large and sparse one the runs of its filled squares.
    void ForEachPart(Vector2 pixels, const std::function<void(const Rect& share, const Rect& uv)>& part,
                     float growthToRest = 1) const;

protected:
    explicit Sprite(Vector2 size) : nativeSize(size) {}

private:
    void ReadFile(const std::filesystem::path& file) override;
    /// Also gives the region, to be asked for anew each frame.
    Rect AtlasUv(Vector2 pixels, float growthToRest, Atlas::Region& region) const;

    /// Of a sprite read from a file, which it is painted from alone, on any thread.
    std::shared_ptr<const std::string> svg;
    Vector2 nativeSize;
    Vector4 border;
    bool middleIsOpaque = false;
};
