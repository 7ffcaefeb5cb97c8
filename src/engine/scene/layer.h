#pragma once

#include <cstdint>
#include <initializer_list>

/// What an object is to casts, contacts and cameras. Children do not inherit it.
enum class Layer : uint8_t {
    Default,  ///< Solid scenery that can be stood on and climbed.
    Wall,     ///< Solid, but never a ledge.
    Ladder,
    Hazard,
    Trigger,
    Water,
    Character,
    Sensor,
    Runner,
    Camera,
    Preview,  ///< Seen only by a camera that draws into the canvas.
};

/// A set of layers. Content writes it as a list of names, or as `All`.
struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= 1u << static_cast<int>(layer);
    }
    static constexpr LayerMask All() { return LayerMask{}.Inverted(); }

    constexpr bool Has(Layer layer) const { return (bits >> static_cast<int>(layer)) & 1u; }
    constexpr LayerMask Inverted() const {
        LayerMask mask;
        mask.bits = ~bits;
        return mask;
    }
};
