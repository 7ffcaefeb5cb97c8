#pragma once

#include <optional>

#include "engine/render/primitive.h"
#include "engine/render/renderer.h"

/// One primitive of a model, as it is authored.
struct ModelPart {
    static void Describe(Fields<ModelPart>& fields);

    std::optional<Shape> shape;  ///< A box by default.
    Vector3 size{1};
    Vector3 at, turn;
    float bevel = 0.06f;
    float taper = 0;  ///< Narrows the top: at 1 it is a point.

    std::optional<Color> color;  ///< By default the model's, or white.
    std::optional<Color> top;
    float glow = 0;  ///< At 1 the colour is free of all light and shade.
    Pattern pattern = Pattern::None;
    std::optional<Color> color2;  ///< Of the pattern; by default a darker shade.
    float patternSize = 1;        ///< Metres to a repeat.

    int copies = 1;
    Vector3 step;         ///< From one copy to the next.
    bool mirror = false;  ///< Adds the mirror image across x.
};

/// A model: the one primitive that its own fields describe, or a list of them.
class MeshRenderer : public Renderer, public ModelPart {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    void Submit(DrawList& list) override;

private:
    void OnPlaced() override;
    void Assemble();
    void Assemble(const ModelPart& part);
    /// Two spheres round one middle, turned alike, that cross each other show a thin shell of the one beside the
    /// other, which stays even only where the facets of both lie alike on each side of the planes of their axes, as
    /// those of the whole sphere do.
    void FixCrossingFacets();

    struct Placement {
        Matrix pose;  ///< Within the object.
        Vector3 size;
        float bevel = 0;
    };

    std::vector<ModelPart> parts;  ///< With any, the model's own primitive is drawn only if it names a `shape`.
    bool castShadows = true;

    BoundingSphere localBounds, bounds;
    bool arePrimitivesPlaced = false;
    std::vector<Primitive> primitives;
    std::vector<Placement> placements;  ///< One for each primitive.
};

/// Names the renderers that make up one level of detail, for the authors' tools. Drawing picks detail by itself.
class LODGroup : public Component {
public:
    static void Describe(Fields<LODGroup>& fields);

private:
    std::vector<Ref<Renderer>> renderers;
};
