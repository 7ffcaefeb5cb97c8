/*
 * Turns quads into triangles in screen pixels and gathers them until the texture has to change.
 * Place sets the state for the quads that follow; Quad then trims each one, leaves out what is
 * hidden if it can, and appends the rest to one shared list. The list is drawn on Flush, when the
 * atlas is full, or around a picture with a texture of its own. Triangles are drawn in the order
 * they were added, so callers must paint from back to front.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/render/atlas.h"

namespace {

// Positions arrive in pixels, so 0 to the screen's size becomes -1 to 1: x 960 on a screen 1920
// wide lands at 0. The tint can be flat because the corners of a quad share one colour.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 texel;
flat out vec4 tint;
void main() {
    texel = uv;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 texel;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, texel) * tint; })";

}  // namespace

CanvasPainter::CanvasPainter() : program(VertexShader, FragmentShader) {
    // The components of position, uv and color, in the order in which Vertex declares them.
    layout.SetLayout(buffer, {2, 2, 4});
    Subsystem<Atlas>().OnFull.Subscribe(this, &CanvasPainter::Flush);
}

void CanvasPainter::Place(const Matrix& toScreen, Color color, const Rect& clipTo, std::span<const Rect> hiddenBy,
                          float growthToRest) {
    transform = toScreen;
    growth = growthToRest;
    tint = color;
    clip = clipTo;
    hidden = hiddenBy;
}

float CanvasPainter::PixelsPerUnit() const {
    // The first two columns are where a unit step along x and y ends up, so their lengths hold
    // under rotation too. Scales of 2 and 3 give 3.
    return std::max(glm::length(Vector2(transform[0])), glm::length(Vector2(transform[1])));
}

void CanvasPainter::Quad(const Rect& area, const Rect& uv, Color color, std::span<const Cut> cuts) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    const Vector4 premultiplied = Gl::Premultiplied(tint * color);
    polygon.clear();
    for (const Vector2& corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        polygon.push_back({area.position + area.size * corner, uv.position + uv.size * corner, premultiplied});
    }
    // Cuts are given in the units of the area, so they must be made before the corners are
    // transformed; the clip is in pixels and comes after.
    for (const Cut& cut : cuts) Trim(cut);

    bool isInside = true;
    for (Vertex& vertex : polygon) {
        vertex.position = transform * Vector4(vertex.position, 0, 1);
        isInside &= clip.Contains(vertex.position);
    }
    // The polygon is convex, so if all its corners lie inside the clip the four trims can be
    // skipped.
    if (!isInside) {
        for (const Vector2& axis : {Vector2{1, 0}, Vector2{0, 1}}) {
            Trim({clip.position, axis});
            Trim({clip.Max(), -axis});
        }
    }
    // On false nothing has been added yet, and the whole polygon is drawn instead. That costs
    // pixels but looks the same, as what hides it is painted later.
    if (!hidden.empty() && AddUncovered()) return;
    // A fan from the first corner, which is right only for a convex polygon; trimming by straight
    // lines keeps it so. Fewer than three corners left add nothing.
    for (size_t i = 2; i < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

// True means the quad is dealt with, even if nothing of it was left to draw.
bool CanvasPainter::AddUncovered() {
    // Splitting a rectangle round many covers in turn would make more triangles than it saves pixels.
    constexpr size_t MostParts = 16;
    if (polygon.size() != 4) return false;
    Vector2 low = polygon[0].position, high = low;
    for (const Vertex& corner : polygon) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const Vertex* at[2][2] = {};
    for (const Vertex& corner : polygon) {
        const glm::bvec2 isLow = glm::equal(corner.position, low), isHigh = glm::equal(corner.position, high);
        // Exact comparison works, as low and high are copied from these same corners.
        if (!(isLow.x || isHigh.x) || !(isLow.y || isHigh.y)) return false;
        at[isHigh.x][isHigh.y] = &corner;
    }
    // A quad flattened to a line counts as high everywhere on that axis and leaves places empty,
    // so the division by size below never meets a zero.
    if (!at[0][0] || !at[1][0] || !at[0][1] || !at[1][1]) return false;
    const Rect whole{low, high - low};
    if (std::ranges::none_of(hidden, [&](const Rect& cover) { return cover.Overlaps(whole); })) return false;

    parts.assign(1, whole);
    for (const Rect& cover : hidden) {
        uncovered.clear();
        for (const Rect& part : parts) {
            if (!part.Overlaps(cover)) {
                uncovered.push_back(part);
                continue;
            }
            const Vector2 from = glm::max(part.position, cover.position), to = glm::min(part.Max(), cover.Max());
            // What the cover leaves of the part: below and above it, the whole width, and beside it between.
            const Vector2 end = part.Max();
            // A part from 0 to 100 on both axes with a cover from 40 to 60 leaves two strips of
            // 100 by 40 and two of 40 by 20, none overlapping, so translucent quads are not
            // blended twice.
            if (part.position.y < from.y) uncovered.push_back({part.position, {part.size.x, from.y - part.position.y}});
            if (to.y < end.y) uncovered.push_back({{part.position.x, to.y}, {part.size.x, end.y - to.y}});
            if (part.position.x < from.x)
                uncovered.push_back({{part.position.x, from.y}, {from.x - part.position.x, to.y - from.y}});
            if (to.x < end.x) uncovered.push_back({{to.x, from.y}, {end.x - to.x, to.y - from.y}});
        }
        if (uncovered.size() > MostParts) return false;
        parts.swap(uncovered);
    }

    // The texture coordinates of the rectangle are those of its corners, mixed along each side.
    const Vector2 size = high - low;
    const auto corner = [&](Vector2 point) {
        const Vector2 t = (point - low) / size;
        // Corners were filed by their place on the screen, so a mirrored quad keeps its picture
        // the right way round.
        const Vector2 uv = at[0][0]->uv + (at[1][0]->uv - at[0][0]->uv) * t.x + (at[0][1]->uv - at[0][0]->uv) * t.y;
        return Vertex{point, uv, at[0][0]->color};
    };
    for (const Rect& part : parts) {
        const Vertex a = corner(part.position), b = corner({part.Max().x, part.position.y}), c = corner(part.Max()),
                     d = corner({part.position.x, part.Max().y});
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    return true;
}

void CanvasPainter::Picture(const Rect& area, const Texture& texture, Color color) {
    // Leaves the quad below alone in the list, to be drawn with its own texture.
    Flush();
    Quad(area, {{0, 0}, {1, 1}}, color);
    DrawWith(texture);
}

void CanvasPainter::Flush() { DrawWith(Subsystem<Atlas>().GetTexture()); }

// Walks the edges, keeping the corners on the normal's side and adding one where an edge crosses
// the line. Signed distances of 3 and -1 put the new corner at 0.75 of the way. A corner exactly
// on the line is kept once, because the product is then 0.
void CanvasPainter::Trim(const Cut& cut) {
    trimmed.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float before = glm::dot(from.position - cut.point, cut.normal);
        const float after = glm::dot(to.position - cut.point, cut.normal);
        if (before >= 0) trimmed.push_back(from);
        if (before * after >= 0) continue;
        const float t = before / (before - after);
        trimmed.push_back({Math::Mix(from.position, to.position, t), Math::Mix(from.uv, to.uv, t), from.color});
    }
    polygon.swap(trimmed);
}

void CanvasPainter::DrawWith(const Texture& texture) {
    if (triangles.empty()) return;
    // The state is set anew for each batch, since a camera may have drawn to a texture since the
    // last one.
    RenderTarget::BindScreen();
    Gl::SetEnabled(GL_DEPTH_TEST, false);
    Gl::SetEnabled(GL_CULL_FACE, false);
    Gl::BlendPremultiplied();
    program.Use();
    program.Set("screen", Screen::Size());
    texture.Bind();
    layout.Bind();
    buffer.Fill(triangles);
    Gl::DrawArrays(GL_TRIANGLES, 0, triangles.size());
    triangles.clear();
}
