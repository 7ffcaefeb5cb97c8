/*
 * Builds a model's primitives from its authored parts and hands them to the draw list. The first
 * `OnPlaced` assembles everything in the object's own space; each one then updates the world
 * bounds and marks the primitives as out of place. `Submit` moves them only when the model may be
 * seen. `primitives` and `placements` run in parallel, so an index means the same piece in both.
 */
#include "engine/render/mesh_renderer.h"

#include <span>

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Add("shape", &ModelPart::shape);
    fields.Add("size", &ModelPart::size).AtLeast(0);
    fields.Add("at", &ModelPart::at);
    fields.Add("turn", &ModelPart::turn);
    fields.Add("bevel", &ModelPart::bevel).AtLeast(0);
    fields.Add("taper", &ModelPart::taper).Between(0, 1);
    fields.Add("color", &ModelPart::color);
    fields.Add("top", &ModelPart::top);
    fields.Add("glow", &ModelPart::glow).Between(0, 1);
    fields.Add("pattern", &ModelPart::pattern);
    fields.Add("color2", &ModelPart::color2);
    fields.Add("patternSize", &ModelPart::patternSize).Positive();
    fields.Add("copies", &ModelPart::copies).Between(0, 1000).MakesCopies();
    fields.Add("step", &ModelPart::step);
    fields.Add("mirror", &ModelPart::mirror);
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Inherit<ModelPart>();
    fields.Add("parts", &MeshRenderer::parts);
    fields.Add("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::Submit(DrawList& list) {
    if (!list.MayShow(bounds)) return;

    // Done once after each `OnPlaced`, and only past the visibility test, so a model that moves
    // out of sight costs no more than its bounds.
    if (!std::exchange(arePrimitivesPlaced, true)) {
        const Matrix& world = Object().WorldMatrix();
        for (size_t i = 0; i < primitives.size(); ++i) {
            primitives[i].Place(world * placements[i].pose, placements[i].size, placements[i].bevel);
        }
    }
    const Material* current = CurrentMaterial();
    for (const Primitive& primitive : primitives) {
        if (!current) {
            list.Add(primitive);
            continue;
        }
        // Tints a copy, since tinting the stored primitive would multiply the colour in again on
        // every draw.
        Primitive dressed = primitive;
        dressed.Tint(current->MainColor());
        dressed.instance.patternOffset = current->MainTextureOffset();
        // Only a queue above 2500, halfway between the two standard ones, is passed on: 3000 is,
        // 2000 is not.
        list.Add(dressed, current->IsInTransparentQueue() ? std::optional{current->RenderQueue()} : std::nullopt);
    }
}

// Adds to the lists and the bounds without clearing them, so it must not run again once there are
// primitives.
void MeshRenderer::Assemble() {
    if (parts.empty() || shape) Assemble(*this);
    for (const ModelPart& part : parts) Assemble(part);
    FixCrossingFacets();

    // The centre is the mean of the placements' middles. Two unit boxes at x = 0 and x = 2 give a
    // centre at 1 and a radius of 1 plus half a box's diagonal, about 1.87.
    for (const Placement& each : placements) localBounds.center += Vector3{each.pose[3]} / float(placements.size());
    for (const Placement& each : placements) {
        // Half the diagonal covers the piece however it is turned.
        const float reach = glm::distance(Vector3{each.pose[3]}, localBounds.center) + glm::length(each.size) / 2;
        localBounds.radius = std::max(localBounds.radius, reach);
    }
}

void MeshRenderer::Assemble(const ModelPart& part) {
    Primitive primitive{{}, part.shape.value_or(Shape::Box), part.pattern, castShadows};
    // The part's own colour comes first, then the model's, then the default.
    primitive.SetColor(part.color.value_or(color.value_or(Color{})));
    if (part.top) primitive.instance.topColor = Rgb(*part.top);
    if (part.color2) primitive.instance.patternColor = Rgba(*part.color2);
    primitive.instance.patternSize = part.patternSize;
    primitive.instance.taper = part.taper;
    primitive.instance.glow = part.glow;

    Matrix pose = glm::mat4_cast(Math::Euler(part.turn)), flip{1};
    flip[0].x = -1;
    for (int i = 0; i < part.copies; ++i) {
        // Only the position differs between copies: `at` 1 and `step` 2 along x give 1, 3 and 5
        // for three copies.
        pose[3] = {part.at + part.step * static_cast<float>(i), 1};
        placements.push_back({pose, part.size, part.bevel});
        // Flipping from the left mirrors the position and the turn together across the object's x
        // = 0 plane, so a piece at x = 3 gets a twin at -3.
        if (part.mirror) placements.push_back({flip * pose, part.size, part.bevel});
    }
    // Fills just the slots for the placements added above. Primitives of earlier parts keep their
    // values.
    primitives.resize(placements.size(), primitive);
}

void MeshRenderer::FixCrossingFacets() {
    // Spheres side by side in the order of their poses, so that those round one middle meet without comparing every
    // pair of a model's many parts.
    std::vector<size_t> spheres;
    for (size_t i = 0; i < primitives.size(); ++i) {
        if (primitives[i].shape == Shape::Sphere) spheres.push_back(i);
    }
    const auto pose = [this](size_t i) {
        const Matrix& m = placements[i].pose;
        return std::span<const float, 16>{&m[0][0], 16};
    };
    // Any consistent order would do, as it only has to bring equal poses next to each other.
    std::ranges::sort(spheres,
                      [&](size_t a, size_t b) { return std::ranges::lexicographical_compare(pose(a), pose(b)); });
    for (size_t first = 0; first < spheres.size();) {
        size_t end = first + 1;
        while (end < spheres.size() && placements[spheres[end]].pose == placements[spheres[first]].pose) ++end;
        for (size_t i = first; i < end; ++i) {
            for (size_t k = first; k < i; ++k) {
                const Vector3 a = placements[spheres[i]].size, b = placements[spheres[k]].size;
                // Two spheres cross when each is larger than the other along some axis, as {2, 1,
                // 1} and {1, 2, 1} do. One that lies wholly inside the other, or equals it, does
                // not count.
                if (glm::any(glm::lessThan(a, b)) && glm::any(glm::greaterThan(a, b)))
                    primitives[spheres[i]].facetsFixed = primitives[spheres[k]].facetsFixed = true;
            }
        }
        first = end;
    }
}

void MeshRenderer::OnPlaced() {
    if (primitives.empty()) Assemble();
    // A mirrored object has a negative scale, hence the absolute values. The largest axis keeps
    // the whole model inside: a scale of {1, -3, 2} triples the radius.
    const Vector3 scale = glm::abs(Object().WorldScale());
    bounds = {Object().TransformPoint(localBounds.center), localBounds.radius * std::max({scale.x, scale.y, scale.z})};
    arePrimitivesPlaced = false;
}

void LODGroup::Describe(Fields<LODGroup>& fields) { fields.Add("renderers", &LODGroup::renderers); }
