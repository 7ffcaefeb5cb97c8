/*
 * Gathers textured quads on the CPU as loose triangles and draws them all at once. `Begin` sets
 * the view and the depth test, each `Add` appends six vertices, and `Flush` uploads, draws and
 * empties them. `Flush` also runs when the atlas reports that it is full, so a batch may be drawn
 * in several parts, all with the settings of the last `Begin`.
 */
#include "engine/render/quad_batch.h"

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace {

// Fog scales colour and alpha alike, since the tint is premultiplied: a fog of 0.25 leaves 0.75 of
// both, and a quad in full fog leaves what is behind it untouched.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 tint;
uniform mat4 worldToClip;
uniform vec4 fogPlane;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = atlasPoint;
    color = tint * (1.0 - clamp(dot(fogPlane, vec4(position, 1.0)), 0.0, 1.0));
}
)";

constexpr const char* FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() { result = texture(atlas, uv) * color; }
)";

Bitmap PaintSoftDot() {
    constexpr int Side = 64;
    Bitmap dot{glm::ivec2{Side}};
    for (int i = 0; i < Side * Side; ++i) {
        // Maps pixels 0 to 63 onto -1 to 1, so every pixel of the border is at least 1 from the
        // middle and comes out as 0.
        const float distance = glm::length(Vector2{i % Side, i / Side} * (2.0f / (Side - 1)) - 1.0f);
        dot.pixels.emplace_back(static_cast<uint8_t>(255 * (1 - glm::smoothstep(0.45f, 1.0f, distance))));
    }
    return dot;
}

}  // namespace

struct QuadBatch::Gpu {
    ShaderProgram program{VertexShader, FragmentShader};
    Buffer buffer;
    VertexArray array;
};

QuadBatch::QuadBatch() : gpu(std::make_unique<Gpu>()) {
    // These counts must match the members of `Vertex` in order, and the locations in the vertex
    // shader.
    gpu->array.SetLayout(gpu->buffer, {3, 2, 4});
    // Gathered vertices already hold places in the atlas, so they are drawn at this point and not
    // kept for later.
    Subsystem<Atlas>().OnFull.Subscribe(this, &QuadBatch::Flush);
}

// Stands here because `unique_ptr` needs the whole of `Gpu` to delete it.
QuadBatch::~QuadBatch() = default;

Rect QuadBatch::SoftDot() { return Subsystem<Atlas>().Find({InstanceId()}, PaintSoftDot).uv; }

// Only a pointer is kept, so the view must live until the last `Flush` that uses it. Vertices
// still gathered would be drawn with the new settings, so flush them first.
void QuadBatch::Begin(const View& pictureView, bool throughWalls) {
    view = &pictureView;
    depthTested = !throughWalls;
}

void QuadBatch::Add(const std::array<Vector3, 4>& corners, const Rect& uv, Color color, float glow) {
    // Half transparent white becomes (0.5, 0.5, 0.5, 0.5); a glow of 1 takes its alpha to 0, so it
    // adds light and hides nothing.
    const Vector4 premultiplied = Gl::Premultiplied(color) * Vector4{1, 1, 1, 1 - glow};
    const Vector2 low = uv.position, high = uv.Max();
    const Vector2 uvs[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[i], uvs[i], premultiplied});
}

void QuadBatch::Add(const Frame& frame, const Rect& area, const Rect& uv, Color color, float glow) {
    const Vector2 low = area.position, high = area.Max();
    Add({frame.At(low.x, low.y), frame.At(high.x, low.y), frame.At(high.x, high.y), frame.At(low.x, high.y)}, uv, color,
        glow);
}

void QuadBatch::Flush() {
    // Also lets the atlas call this before the first `Begin`, while there is no view yet.
    if (vertices.empty()) return;
    Gl::SetEnabled(GL_DEPTH_TEST, depthTested);
    glDepthFunc(GL_LEQUAL);
    // Blended quads are hidden by what is solid but must not hide each other. The mask stays off
    // afterwards, so whoever writes depth next has to turn it on.
    glDepthMask(false);
    glDisable(GL_CULL_FACE);
    Gl::BlendPremultiplied();

    gpu->program.Use();
    gpu->program.Set("worldToClip", view->worldToClip);
    gpu->program.Set("fogPlane", view->FogPlane());
    Subsystem<Atlas>().GetTexture().Bind();
    gpu->array.Bind();
    gpu->buffer.Fill(vertices);
    Gl::DrawArrays(GL_TRIANGLES, 0, vertices.size());
    vertices.clear();
}
