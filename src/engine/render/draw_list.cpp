#include "engine/render/draw_list.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// Metres. Anything smaller falls between the texels of the shadow map.
constexpr float SmallestCaster = 0.09f;
/// Metres. A narrower one stays a crisp chamfer.
constexpr float NarrowestRoundBevel = 0.09f;
/// Metres nearer that one step of a sorting order counts as.
constexpr float OrderStep = 0.25f;

/// The radius of the curves that a coarser mesh would show as corners.
float CurveRadius(const Primitive& primitive) {
    return std::max(primitive.instance.halfSize.x, primitive.instance.halfSize.z);
}

Detail DetailFor(const Primitive& primitive, float pixelsPerMetre) {
    if (primitive.shape == Shape::Wedge || primitive.shape == Shape::Quad) return Detail::Fine;
    if (primitive.shape == Shape::Box) {
        const float bevel = primitive.instance.rounding, bevelPixels = bevel * pixelsPerMetre;
        if (bevel >= NarrowestRoundBevel && bevelPixels > 4) return Detail::Fine;
        return bevelPixels > 1.6f ? Detail::Medium : Detail::Coarse;
    }
    // Twelve steps round stray from the curve by under two pixels up to a radius of 50.
    const float pixels = CurveRadius(primitive) * pixelsPerMetre;
    if (pixels > 50) return Detail::Fine;
    return pixels > 10 ? Detail::Medium : pixels > 4.5f ? Detail::Coarse : Detail::Silhouette;
}

/// Every kind in view costs a draw call, so the rarer ones make do with fewer steps of detail.
PrimitiveKind Commonest(PrimitiveKind kind, bool blended) {
    const bool patterned = kind.pattern != Pattern::None, round = kind.shape != Shape::Box;
    if (blended && round) return {kind.shape, std::min(kind.detail, Detail::Medium), kind.pattern, false, kind.cap};
    if (patterned && (round || kind.shadowed)) kind.detail = std::min(kind.detail, Detail::Medium);
    if (patterned && round && kind.shadowed) kind.detail = Detail::Fine;
    if (!patterned && kind.shadowed) kind.detail = std::min(kind.detail, Detail::Coarse);
    return kind;
}

/// The soft edge of a shadow hides the corners of twelve steps round.
Detail ShadowDetailFor(const Primitive& primitive) {
    if (primitive.shape == Shape::Box) return Detail::Silhouette;
    const Detail detail = DetailFor(primitive, View::ShadowMapSide / (2 * View::ShadowMapReach));
    return detail == Detail::Fine ? Detail::Medium : Detail::Silhouette;
}

/// The cap that faces the eye follows a sphere's outline, which a taper changes, and has no seam for a pattern to wrap
/// round, so only a sphere without either, or one whose pattern is not drawn, is drawn as one; nor is one whose facets
/// must stay fixed to it, where they show.
bool DrawnAsCap(const Primitive& primitive, bool patterned, bool facetsShow) {
    return primitive.shape == Shape::Sphere && primitive.instance.taper == 0 && !patterned &&
           !(facetsShow && primitive.facetsFixed);
}

}  // namespace

void DrawList::Collect(const View& pictureView, bool withShadows) {
    Begin(pictureView, withShadows);
    for (Renderer* renderer : Renderer::Running()) {
        if (!view->layers.Has(renderer->SeenOn())) continue;
        submitter = renderer;
        submitted = 0;
        renderer->Submit(*this);
    }
    submitter = nullptr;
    Sort();
}

void DrawList::Collect(const View& pictureView, const SceneObject& model) {
    Begin(pictureView, false);
    for (MeshRenderer* mesh : model.GetAllInChildren<MeshRenderer>()) {
        mesh->SeenOn();  // which also places it
        if (mesh->Enabled()) mesh->Submit(*this);
    }
    Sort();
}

void DrawList::Begin(const View& pictureView, bool withShadows) {
    view = &pictureView;
    shadows = withShadows;
    instances.clear();
    for (std::vector<Item>* items : {&casters, &stillCasters, &opaque, &blended}) items->clear();
    stillCasterSet = {};
}

void DrawList::Sort() {
    std::ranges::sort(opaque, {}, &Item::depth);
    std::ranges::stable_sort(blended, {}, [](const Item& item) { return std::pair{item.queue, -item.depth}; });
}

bool DrawList::MayShow(const BoundingSphere& bounds) const { return view->Sees(bounds) || MayCastShadow(bounds); }

bool DrawList::MayCastShadow(const BoundingSphere& bounds) const {
    return shadows && bounds.radius > SmallestCaster && view->shadowFrustum.Touches(bounds);
}

void DrawList::Add(const Primitive& primitive, std::optional<int> blendQueue) {
    const uint64_t ordinal = submitted++;
    const float alpha = primitive.instance.color.a;
    if (alpha <= 0) return;
    const bool isBlended = blendQueue || alpha < 1;
    const bool isSeen = view->Sees(primitive.bounds);
    const bool casts = primitive.castsShadow && !isBlended && MayCastShadow(primitive.bounds);
    if (!isSeen && !casts) return;

    const auto index = static_cast<uint32_t>(instances.size());
    instances.push_back(primitive.instance);
    if (casts) {
        const Item caster{
            0, 0, {primitive.shape, ShadowDetailFor(primitive), {}, false, DrawnAsCap(primitive, false, false)}, index};
        if (submitter && Time::FrameCount() - submitter->PlacedFrame() >= StillFrames) {
            stillCasters.push_back(caster);
            stillCasterSet.count++;
            stillCasterSet.sum += Scrambled(Scrambled(submitter->Placing()) + ordinal);
        } else {
            casters.push_back(caster);
        }
    }
    if (!isSeen) return;

    const float depth = view->Depth(primitive.bounds.center);
    const Detail detail = DetailFor(primitive, view->PixelsPerMetre(depth - primitive.bounds.radius / 2));
    // What glows fully shows no sunlight, and so no shadow.
    const bool shadowed = shadows && primitive.instance.glow < 1 && view->shadowFrustum.Touches(primitive.bounds);
    const bool cap = DrawnAsCap(primitive, primitive.pattern != Pattern::None, true);
    const PrimitiveKind kind = Commonest({primitive.shape, detail, primitive.pattern, shadowed, cap}, isBlended);
    if (isBlended) {
        blended.push_back({depth, blendQueue.value_or(Material::TransparentQueue), kind, index});
    } else {
        // By the far side, so that a sea or a floor comes after all that stands on it.
        opaque.push_back({depth + primitive.bounds.radius, 0, kind, index});
    }
}

void DrawList::AddQuads(const Renderer& renderer, const BoundingSphere& bounds, int queue, int order) {
    if (view->Sees(bounds))
        blended.push_back({view->Depth(bounds.center) - order * OrderStep, queue, {}, 0, &renderer});
}
