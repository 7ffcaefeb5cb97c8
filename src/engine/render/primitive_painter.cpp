/*
 * Turns a draw list into instanced draw calls. Group gathers instances by kind, UseLitProgram
 * picks the shader and sets its uniforms, and Draw uploads the instances and issues the call.
 * Programs and meshes are built when first needed and then kept. DrawShadows must run before
 * shadowed kinds are drawn, since it creates and fills the map that UseLitProgram binds.
 */
#include "engine/render/primitive_painter.h"

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/render/draw_stats.h"
#include "engine/render/primitive_shaders.h"

namespace {

constexpr int ShadowUnit = 1;
/// Enough to keep the threads that fill triangles in busy, and few enough flushes that each costs little.
constexpr size_t TrianglesPerFlush = 10'000;
/// Light from behind the camera, so that the sides it sees keep their colour even against the sun.
constexpr float FillLight = 0.11f;

std::string Defines(Pattern pattern, bool shadowed, bool depthOnly) {
    // The pattern names are defined as numbers too, which lets the shader compare PATTERN with
    // them by name. The :d prints a bool as 0 or 1, not as a word.
    std::string text = fmt::format("#define PATTERN {}\n#define SHADOWED {:d}\n#define DEPTH_ONLY {:d}\n",
                                   static_cast<int>(pattern), shadowed, depthOnly);
    for (size_t i = 0; i < EnumNames<Pattern>.size(); ++i)
        text += fmt::format("#define {} {}\n", EnumNames<Pattern>[i], i);
    return text;
}

void SetState(bool blended) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Blended surfaces are tested against depth but do not write it, so one does not cut out
    // another drawn after it.
    glDepthMask(!blended);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    Gl::SetEnabled(GL_BLEND, blended);
    // Alpha accumulates by its own factors: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

PrimitivePainter::GpuMesh::GpuMesh(const ShapeGeometry& geometry, const Buffer& instances)
    : indexCount(geometry.indices.size()) {
    // The layouts below read both structs as packed vectors of four floats, so a new field must
    // fill whole vectors, and the layout must grow with it.
    static_assert(sizeof(ShapeGeometry::Vertex) == 3 * sizeof(Vector4) &&
                  sizeof(Primitive::Instance) == 8 * sizeof(Vector4));
    vertices.Fill(geometry.vertices, GL_STATIC_DRAW);
    array.SetLayout(vertices, {4, 4, 4});
    array.SetLayout(instances, {4, 4, 4, 4, 4, 4, 4, 4}, 3, true);
    indices.Fill(geometry.indices, GL_STATIC_DRAW);
}

void PrimitivePainter::DrawShadows(const DrawList& list) {
    if (!shadowMap) {
        shadowMap.emplace(glm::ivec2{View::ShadowMapSide}, Texture::Format::Depth);
        stillShadowMap.emplace(glm::ivec2{View::ShadowMapSide}, Texture::Format::Depth);
        depthProgram.emplace(PrimitiveShaders::Vertex, PrimitiveShaders::Fragment, Defines(Pattern::None, false, true));
    }
    SetState(false);
    depthProgram->Use();
    depthProgram->Set("worldToClip", list.GetView().worldToShadow);
    depthProgram->Set("eyePoint", Vector4{-list.GetView().atmosphere.SunDirection(), 0});
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths back, further on slopes, to keep surfaces from shadowing themselves.
    glPolygonOffset(1.5f, 4);

    // Copying the shadows of what stands still costs a fraction of drawing them.
    const StillShadows still{list.GetView().worldToShadow, list.stillCasterSet};
    if (stillShadowsDrawn != still) {
        stillShadowMap->Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const Batch& batch : Group(list, list.stillCasters)) Draw(batch);
        stillShadowsDrawn = still;
        DrawStats::MarkStillShadowsDrawn();
    }
    // The copy overwrites the last frame's moving shadows, so this map needs no clearing; the
    // depth test then merges the moving casters in.
    shadowMap->CopyFrom(*stillShadowMap);
    for (const Batch& batch : Group(list, list.casters)) Draw(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void PrimitivePainter::DrawOpaque(const DrawList& list) {
    SetState(false);
    for (const Batch& batch : Group(list, list.opaque)) {
        UseLitProgram(batch.kind, list.GetView());
        Draw(batch);
    }
}

void PrimitivePainter::DrawBlended(const DrawList& list, std::span<const DrawList::Item> items) {
    SetState(true);
    // Just the first batch is drawn, so the items must be of one kind, and there must be at least
    // one.
    const Batch batch = std::move(Group(list, items).front());
    UseLitProgram(batch.kind, list.GetView());
    Draw(batch);
}

std::vector<PrimitivePainter::Batch> PrimitivePainter::Group(const DrawList& list,
                                                             std::span<const DrawList::Item> items) {
    std::vector<Batch> batches;
    for (const DrawList::Item& item : items) {
        auto batch = std::ranges::find(batches, item.kind, &Batch::kind);
        if (batch == batches.end()) batch = batches.insert(batch, {item.kind});
        // Instances keep the list's order within their batch, which blending depends on.
        batch->instances.push_back(list.instances[item.instance]);
    }
    return batches;
}

void PrimitivePainter::UseLitProgram(PrimitiveKind kind, const View& view) {
    // The shape is left out of the key, as its one effect here is the chamfered uniform, so shapes
    // share programs.
    const std::pair key{kind.pattern, kind.shadowed};
    if (!litPrograms.contains(key)) {
        litPrograms.try_emplace(key, PrimitiveShaders::Vertex, PrimitiveShaders::Fragment,
                                Defines(kind.pattern, kind.shadowed, false));
    }
    const ShaderProgram& program = litPrograms.at(key);
    const Atmosphere& air = view.atmosphere;
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("eyePoint", view.EyePoint());
    program.Set("fogPlane", view.FogPlane());
    program.Set("fogColor", Rgb(air.FogColor()));
    program.Set("toSun", -air.SunDirection());
    program.Set("sunColor", Rgb(air.sunColor));
    // The sum of these two gives back the sky light and their difference the ground light: 0.8 and
    // 0.4 become 0.6 and 0.2.
    program.Set("meanLight", (Rgb(air.skyLight) + Rgb(air.groundLight)) / 2.0f);
    program.Set("upLight", (Rgb(air.skyLight) - Rgb(air.groundLight)) / 2.0f);
    program.Set("fillLight", Math::Flat(view.forward) * -FillLight);
    program.Set("chamfered", ShapeGeometry::IsChamfered(kind.shape, kind.detail) ? 1.0f : 0.0f);
    if (!kind.shadowed) return;
    program.Set("worldToShadow", view.worldToShadow);
    program.Set("shadowTexel", 1.0f / View::ShadowMapSide);
    program.Set("shadowMiddle", view.shadowMiddle);
    program.Set("shadowedShare", View::ShadowReach / View::ShadowMapReach);
    program.Set("shadowMap", ShadowUnit);
    shadowMap->GetTexture().Bind(ShadowUnit);
}

void PrimitivePainter::Draw(const Batch& batch) {
    const PrimitiveKind& kind = batch.kind;
    const std::tuple key{kind.shape, kind.detail, kind.cap};
    if (!meshes.contains(key)) {
        meshes.try_emplace(
            key, kind.cap ? ShapeGeometry::SphereCap(kind.detail) : ShapeGeometry::Of(kind.shape, kind.detail),
            instanceBuffer);
    }
    const GpuMesh& mesh = meshes.at(key);
    mesh.array.Bind();
    // The meshes share this buffer, so it has to be refilled right before the draw that reads it.
    instanceBuffer.Fill(batch.instances);
    Gl::DrawIndexed(mesh.indexCount, batch.instances.size());

    // A mesh of 300 triangles drawn 40 times adds 12,000, which passes the limit; smaller batches
    // add up over several calls.
    unflushedTriangles += mesh.indexCount / 3 * batch.instances.size();
    if (software && unflushedTriangles > TrianglesPerFlush) {
        glFlush();
        unflushedTriangles = 0;
    }
}
