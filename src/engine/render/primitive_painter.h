#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

/// Draws the primitives of a list, all of one kind in one call.
class PrimitivePainter {
public:
    /// Fills the shadow map, and leaves it bound as the target.
    void DrawShadows(const DrawList& list);
    void DrawOpaque(const DrawList& list);
    /// Items of one kind, in their order.
    void DrawBlended(const DrawList& list, std::span<const DrawList::Item> items);

private:
    struct GpuMesh {
        GpuMesh(const ShapeGeometry& geometry, const Buffer& instances);

        VertexArray array;
        Buffer vertices, indices{GL_ELEMENT_ARRAY_BUFFER};
        size_t indexCount;
    };
    struct Batch {
        PrimitiveKind kind;
        std::vector<Primitive::Instance> instances;
    };

    /// In the order of each kind's first item.
    static std::vector<Batch> Group(const DrawList& list, std::span<const DrawList::Item> items);
    void UseLitProgram(PrimitiveKind kind, const View& view);
    void Draw(const Batch& batch);

    /// A software rasteriser sets up the triangles on this thread and fills them in on others, once they are
    /// flushed. Flushing every so many lets the two work at once.
    const bool software = Gl::IsSoftwareRasteriser();
    size_t unflushedTriangles = 0;
    Buffer instanceBuffer;
    std::map<std::tuple<Shape, Detail, bool>, GpuMesh> meshes;
    std::map<std::pair<Pattern, bool>, ShaderProgram> litPrograms;
    std::optional<ShaderProgram> depthProgram;
    std::optional<RenderTarget> shadowMap;

    /// The shadows of what stands still, kept for as long as neither that nor the map's place changes.
    std::optional<RenderTarget> stillShadowMap;
    struct StillShadows {
        Matrix worldToShadow;
        DrawList::CasterSet casters;
        bool operator==(const StillShadows&) const = default;
    };
    std::optional<StillShadows> stillShadowsDrawn;
};
