#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

struct Bitmap;

/// A picture drawn from an SVG file at whatever size it is shown in.
class Sprite : public Asset {
public:
    static constexpr const char* Extension = ".svg";

    Sprite() = default;

    /// The file's own width and height.
    Vector2 NativeSize() const { return nativeSize; }
    /// The nine-slice border in native units: the root's `data-slice="left bottom right top"`, or zero.
    Vector4 Border() const { return border; }

    /// Where it lies in the `Atlas`, sharp when the whole picture covers that many pixels. Only while drawing.
    Rect AtlasUv(Vector2 pixels) const;

protected:
    explicit Sprite(Vector2 size) : nativeSize(size) {}
    virtual Bitmap Paint(int longestSide) const;

private:
    void ReadFile(const std::filesystem::path& file) override;

    std::string svg;
    Vector2 nativeSize;
    Vector4 border;
};
