#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gl.h"

/// Gathers the quads of the canvases into as few draw calls as their textures allow.
class CanvasPainter : public Referable {
public:
    /// Keeps the side of a line through `point` that `normal` points to.
    struct Cut {
        Vector2 point, normal;
    };

    CanvasPainter();

    /// Sets the space, the tint and the clip, in pixels, of the quads that follow, and the rectangles in front of them
    /// that will hide them wholly. They must outlive the quads.
    /// `growthToRest`: how many times larger they will be once what scales them comes to rest.
    void Place(const Matrix& toScreen, Color color, const Rect& clipTo, std::span<const Rect> hiddenBy = {},
               float growthToRest = 1);
    float PixelsPerUnit() const;
    float GrowthToRest() const { return growth; }

    /// A part of the atlas.
    void Quad(const Rect& area, const Rect& uv, Color color, std::span<const Cut> cuts = {});
    /// The whole of another texture, in a draw call of its own.
    void Picture(const Rect& area, const Texture& texture, Color color);
    void Flush();

private:
    struct Vertex {
        Vector2 position, uv;
        Vector4 color;
    };

    void Trim(const Cut& cut);
    /// Adds the quad in hand, less the parts that what is in front hides, if it is a rectangle upright on the screen.
    bool AddUncovered();
    void DrawWith(const Texture& texture);

    ShaderProgram program;
    Buffer buffer;
    VertexArray layout;
    std::vector<Vertex> triangles;
    std::vector<Vertex> polygon, trimmed;  ///< The quad in hand.
    Matrix transform;
    Color tint;
    Rect clip;
    float growth = 1;
    std::span<const Rect> hidden;
    std::vector<Rect> parts, uncovered;  ///< Of the quad in hand, kept from one to the next.
};
