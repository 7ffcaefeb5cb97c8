/*
 * Turns sprites, labels, blob shadows and lines into quads, in two steps. Submit gives the draw
 * list a bounding sphere, a queue and perhaps an order; DrawQuads is called later, for what is
 * seen, and works out the corners for that view. Sprites and labels share the frame, fading and
 * submission of FlatRenderer and add their own extent. The size of their pictures in the atlas
 * follows from how large they appear.
 */
#include "engine/render/flat_renderers.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace {

/// Keeps a picture that fills the screen for a moment from filling the atlas.
constexpr float SharpestSprite = 384, SharpestGlyph = 128;
/// Metres from the eye at which a billboard begins to fade, and at which it has gone.
constexpr float FadeFrom = 3, FadeTo = 1.5f;

/// In powers of two: distances change all the time, and each size takes room in the atlas.
float PixelsFor(float units, const QuadBatch::Frame& frame, const View& view) {
    // The length of the frame's up axis is the metres that one unit takes, so this is the height
    // in pixels of that many units.
    const float pixels = units * glm::length(frame.up) * view.PixelsPerMetre(view.Depth(frame.origin));
    // The 0.2 lets a picture be stretched by up to about 15% before it takes the next size: 70
    // pixels still get 64, while 80 get 128. Less than one pixel counts as one, which keeps the
    // logarithm from going below zero.
    return std::exp2(std::ceil(std::log2(std::max(pixels, 1.0f)) - 0.2f));
}

}  // namespace

void FlatRenderer::Describe(Fields<FlatRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("color", &FlatRenderer::color);
    fields.Add("billboard", &FlatRenderer::billboard);
    fields.Add("sortingOrder", &FlatRenderer::sortingOrder);
}

void FlatRenderer::Submit(DrawList& list) {
    // Half the diagonal, so the sphere holds the picture whichever way it is turned, as a
    // billboard needs.
    const float radius = glm::length(Extent() * Vector2{Object().WorldScale()}) / 2;
    list.AddQuads(*this, {Object().Position(), radius}, BlendQueue(), sortingOrder);
}

QuadBatch::Frame FlatRenderer::FrameIn(const View& view) const {
    const Matrix& world = Object().WorldMatrix();
    const Vector3 scale = Object().WorldScale();
    // A billboard keeps its object's scale but takes its directions from the view. The columns of
    // the world matrix used otherwise hold both already.
    if (billboard) return {world[3], view.right * scale.x, view.up * scale.y};
    return {world[3], world[0], world[1]};
}

Color FlatRenderer::ColorIn(const View& view) const {
    Color seen = color * Tint();
    // At a depth of 3 m it shows in full, at 2.25 m by half, and from 1.5 m inwards not at all.
    if (billboard) seen.a *= std::clamp((view.Depth(Object().Position()) - FadeTo) / (FadeFrom - FadeTo), 0.0f, 1.0f);
    return seen;
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<FlatRenderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("size", &SpriteRenderer::size).Positive();
}

Vector2 SpriteRenderer::Extent() const {
    if (!sprite) return {};
    // The smaller ratio fits both sides: a sprite of 2 by 1 in a size of 1 by 1 has ratios of 0.5
    // and 1, and comes out as 1 by 0.5.
    const Vector2 fit = size / sprite->NativeSize();
    return sprite->NativeSize() * std::min(fit.x, fit.y);
}

void SpriteRenderer::DrawQuads(QuadBatch& batch, const View& view) const {
    const QuadBatch::Frame frame = FrameIn(view);
    const Vector2 extent = Extent();
    const float longest = std::max(extent.x, extent.y);
    // The longest side gets the pixel count, at most 384, and the other its share of it: an extent
    // of 1 by 0.5 at 256 pixels asks for 256 by 128.
    const Rect uv = sprite->AtlasUv(extent / longest * std::min(PixelsFor(longest, frame, view), SharpestSprite));
    batch.Add(frame, {-extent / 2.0f, extent}, uv, ColorIn(view));
}

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<FlatRenderer>();
    fields.Add("text", &WorldText::text);
    fields.Add("fontSize", &WorldText::fontSize).Positive();
    fields.Add("wrapWidth", &WorldText::wrapWidth).AtLeast(0);
    fields.Add("outline", &WorldText::outline).Between(0, 0.5);
    fields.Add("outlineColor", &WorldText::outlineColor);
    fields.Add("maxScreenShare", &WorldText::maxScreenShare).Between(0, 1);
}

void WorldText::SetText(std::string value) {
    // Setting the same text again keeps the layout, so a caller may do so every frame without
    // having it laid out anew. The comparison must come before the move.
    if (value != text) layout.reset();
    text = std::move(value);
}

const TextLayout& WorldText::Layout() const {
    // Made on first use and kept, as the extent, the screen rectangle and the drawing all ask for
    // it.
    if (!layout) layout = Font::Layout(text, fontSize, TextAlign::Center, wrapWidth);
    return *layout;
}

float WorldText::ShownScale(float pixelsPerMetre, float pictureHeight) const {
    const float pixels = fontSize * pixelsPerMetre;
    // Only ever shrinks. A font size of 0.5 m at 400 pixels per metre takes 200 pixels; with a
    // share of 0.1 in a picture 1000 high it may take 100, so the scale is 0.5. Zero pixels must
    // not reach the division.
    return maxScreenShare > 0 && pixels > 0 ? std::min(1.0f, maxScreenShare * pictureHeight / pixels) : 1;
}

std::optional<Rect> WorldText::ScreenRect(const Camera& camera) const {
    const Vector3 middle = camera.WorldToScreenPoint(Object().Position());
    if (middle.z <= 0) return std::nullopt;
    const SceneObject& eye = camera.Object();
    const Vector3 across = Object().WorldScale() * Vector3{Extent(), 0};
    // At the depth of its middle, as the drawing takes it.
    const float perMetre = camera.WorldToScreenPoint(Object().Position() + eye.Up()).y - middle.y;
    // The quotient of the two heights is the object's vertical scale, which makes the first
    // argument pixels per unit of text, as in DrawQuads. An empty text still has the height of one
    // line, so it does not divide by zero.
    const Vector2 size = Vector2{across} * perMetre * ShownScale(perMetre * across.y / Extent().y, Screen::Size().y);
    return Rect{Vector2{middle} - size / 2.0f, size};
}

void WorldText::DrawQuads(QuadBatch& batch, const View& view) const {
    QuadBatch::Frame frame = FrameIn(view);
    const float shown = ShownScale(glm::length(frame.up) * view.PixelsPerMetre(view.Depth(frame.origin)), view.size.y);
    frame.right *= shown;
    frame.up *= shown;
    const float pixels = std::min(PixelsFor(fontSize, frame, view), SharpestGlyph);
    // The layout counts from its lower left corner, while the frame starts at the object's centre.
    // The step uses the axes as already shrunk, or a label held to its share of the screen would
    // sit off centre.
    frame.origin = frame.At(-Extent().x / 2, -Extent().y / 2);
    // A hair less, so that rounding does not tip it into the next size.
    Font::Paint(Layout(), {ColorIn(view), outlineColor, outline}, (pixels - 0.01f) / fontSize,
                [&](const Rect& area, const Rect& uv, Color tint) { batch.Add(frame, area, uv, tint); });
}

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("radius", &BlobShadow::radius).Positive();
    fields.Add("color", &BlobShadow::color);
}

void BlobShadow::Submit(DrawList& list) {
    // The length of the whole scale is at least that of its x and z parts together, so the sphere
    // reaches past the corners of the square: at a scale of 1, 0.95 against 0.78.
    list.AddQuads(*this, {Object().Position(), radius * glm::length(Object().WorldScale())}, BlendQueue());
}

void BlobShadow::DrawQuads(QuadBatch& batch, const View&) const {
    constexpr float Clearance = 0.02f;
    const Matrix& world = Object().WorldMatrix();
    // Spans the object's x and z axes, and is lifted a little along its up axis, since two
    // surfaces at the same depth would flicker.
    const QuadBatch::Frame ground{Object().Position() + Object().Up() * Clearance, world[0], world[2]};
    batch.Add(ground, {Vector2{-radius}, Vector2{2 * radius}}, batch.SoftDot(), color * Tint());
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("positions", &LineRenderer::positions);
    fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
    fields.Add("width", &LineRenderer::width).Positive();
    fields.Add("color", &LineRenderer::color);
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? positions[index] : Object().TransformPoint(positions[index]);
}

void LineRenderer::Submit(DrawList& list) {
    // One point makes no segment, and with none the index of the last point would wrap round.
    if (positions.size() < 2) return;
    // The centre lies midway between the two ends, not among all points; the loop widens the
    // sphere until a bend far off to one side is inside as well.
    BoundingSphere bounds{(WorldPoint(0) + WorldPoint(positions.size() - 1)) / 2.0f};
    for (size_t i = 0; i < positions.size(); ++i) {
        bounds.radius = std::max(bounds.radius, glm::distance(WorldPoint(i), bounds.center) + width);
    }
    list.AddQuads(*this, bounds, BlendQueue());
}

void LineRenderer::DrawQuads(QuadBatch& batch, const View& view) const {
    // Half the width, across both the line and the sight of the eye. The direction at a point runs
    // from the point before it to the one after, or from the end itself. Both segments that meet
    // at a point thus get the same side there, and their quads join without a gap.
    const auto sideAt = [&](size_t i) {
        const Vector3 along = WorldPoint(std::min(i + 1, positions.size() - 1)) - WorldPoint(i > 0 ? i - 1 : 0);
        return Math::Normalized(glm::cross(along, WorldPoint(i) - view.eye)) * (width / 2);
    };
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vector3 from = WorldPoint(i - 1), to = WorldPoint(i), fromSide = sideAt(i - 1), toSide = sideAt(i);
        batch.Add({from - fromSide, to - toSide, to + toSide, from + fromSide}, {Atlas::White()}, color * Tint());
    }
}
