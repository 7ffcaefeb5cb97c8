#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/shape_geometry.h"
#include "engine/render/view.h"

class Renderer;
class SceneObject;

/// What primitives must share to go into one draw call.
struct PrimitiveKind {
    Shape shape = Shape::Box;
    Detail detail = Detail::Fine;
    Pattern pattern = Pattern::None;
    bool shadowed = false;  ///< Near enough to lie in a shadow.
    bool cap = false;       ///< A sphere drawn as `ShapeGeometry::SphereCap`.

    bool operator==(const PrimitiveKind&) const = default;
};

/// Everything that one picture shows, culled and put in drawing order.
class DrawList {
public:
    /// Frames that a renderer must have stood still for its shadow to be drawn once and kept.
    static constexpr long StillFrames = 30;

    /// Tells one set of casters from another, and one placing of any of them from another: a caster that moved and
    /// came to rest again, or a new one where an old one was, makes another set.
    struct CasterSet {
        size_t count = 0;
        uint64_t sum = 0;
        bool operator==(const CasterSet&) const = default;
    };

    struct Item {
        float depth = 0;
        int queue = 0;
        PrimitiveKind kind;
        uint32_t instance = 0;
        const Renderer* quads = nullptr;  ///< In place of a primitive.
    };

    /// Asks every running renderer. The view must outlive the list's use.
    void Collect(const View& pictureView, bool withShadows);
    /// Asks only the meshes on and below that object, which need not be in the scene.
    void Collect(const View& pictureView, const SceneObject& model);

    const View& GetView() const { return *view; }
    /// Whether anything in there could be seen, or cast a shadow that is.
    bool MayShow(const BoundingSphere& bounds) const;
    /// With a queue it is blended even when its colour is opaque.
    void Add(const Primitive& primitive, std::optional<int> blendQueue = std::nullopt);
    /// Has the renderer's `DrawQuads` called if the bounds are seen. A higher `order` goes on top of what is as near.
    void AddQuads(const Renderer& renderer, const BoundingSphere& bounds, int queue, int order = 0);

    std::vector<Primitive::Instance> instances;
    std::vector<Item> casters;       ///< Of shadows: what moved lately, or comes from no renderer.
    std::vector<Item> stillCasters;  ///< What has stood still for `StillFrames`.
    CasterSet stillCasterSet;        ///< Of the renderers' placings and their primitives in `stillCasters`.
    std::vector<Item> opaque;        ///< Front to back.
    std::vector<Item> blended;       ///< By queue, then back to front.

private:
    void Begin(const View& pictureView, bool withShadows);
    void Sort();
    bool MayCastShadow(const BoundingSphere& bounds) const;

    const View* view = nullptr;
    bool shadows = false;
    const Renderer* submitter = nullptr;  ///< Whose `Submit` is running.
    uint64_t submitted = 0;               ///< Primitives that it has added so far.
};
