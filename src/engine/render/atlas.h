#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

class Texture;

/// Premultiplied RGBA, the bottom row first.
struct Bitmap {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
    Vector2 origin;  ///< Pixels from a glyph's pen to the lower left corner.
};

/// The one texture that holds every sprite and glyph on show, each at the size it is shown in. A `Subsystem`, usable
/// only while drawing. Ask for a region anew each frame.
class Atlas : public Referable {
public:
    static constexpr int Side = 2048;
    /// No side of a picture may be longer.
    static constexpr int Largest = 1024;

    struct Region {
        Rect uv;               ///< Upright: `position` is the picture's lower left corner.
        Vector2 size, origin;  ///< As in its `Bitmap`.
    };
    struct Key {
        int source = 0;  ///< The instance ID of what paints it.
        int item = 0;
        glm::ivec2 variant;
        bool operator==(const Key&) const = default;
    };

    Atlas();
    ~Atlas() override;

    /// Rounds a size in pixels up to one of a few steps, so that what grows and shrinks is not painted every frame.
    static int Bucket(float pixels);
    /// Texture coordinates of plain white. They never change.
    static Vector2 White() { return Vector2{2.0f / Side}; }

    /// Calls `paint` when the picture is not there yet.
    Region Find(const Key& key, const std::function<Bitmap()>& paint);
    const Texture& GetTexture() const { return *texture; }

    /// The atlas is full and about to start afresh: draw now whatever was batched with its regions.
    Event<> OnFull;

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int bottom = 0, height = 0, used = 0;
    };

    void Clear();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::unique_ptr<Texture> texture;
    std::unordered_map<Key, Region, KeyHash> regions;
    std::vector<Shelf> shelves;
};
