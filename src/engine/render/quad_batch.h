#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

struct View;

/// Unlit, blended rectangles of the `Atlas` in the world, gathered into one draw call. They fade away in the fog.
class QuadBatch : public Referable {
public:
    /// A plane with its own units.
    struct Frame {
        Vector3 origin, right, up;

        Vector3 At(float x, float y) const { return origin + right * x + up * y; }
    };

    QuadBatch();
    ~QuadBatch() override;

    /// A round spot that fades towards its rim.
    Rect SoftDot();

    /// With `throughWalls`, nothing hides what is added.
    void Begin(const View& pictureView, bool throughWalls = false);
    /// Anticlockwise from the lower left. `glow` goes from covering what is behind to adding light to it.
    void Add(const std::array<Vector3, 4>& corners, const Rect& uv, Color color, float glow = 0);
    void Add(const Frame& frame, const Rect& area, const Rect& uv, Color color, float glow = 0);
    void Flush();

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
    };
    struct Gpu;

    std::unique_ptr<Gpu> gpu;
    std::vector<Vertex> vertices;
    const View* view = nullptr;
    bool depthTested = true;
};
