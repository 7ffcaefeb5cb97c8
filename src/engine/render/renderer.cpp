/*
 * Keeps the list of enabled renderers, their materials and the record of when each was last
 * placed. Enabling or moving only sets a flag; the next `SeenOn` then does the work in `CatchUp`,
 * once for however many moves came before it.
 */
#include "engine/render/renderer.h"

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/core/time.h"

namespace {

EngineLocal<std::vector<Renderer*>> runningRenderers;
/// Of all renderers so far.
EngineLocal<uint64_t> placings;

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) { fields.Add("material", &Renderer::material); }

const std::vector<Renderer*>& Renderer::Running() { return *runningRenderers; }

Material& Renderer::GetMaterial() {
    if (!ownMaterial) ownMaterial = material ? material->Copy() : std::make_unique<Material>();
    return *ownMaterial;
}

void Renderer::SetSharedMaterial(Material* value) {
    // Handing back the own copy must change nothing: the reset below would destroy the very
    // material just set.
    if (value && value == ownMaterial.get()) return;
    material = value;
    ownMaterial.reset();
}

void Renderer::OnEnable() {
    hasMoved = true;
    runningIndex = runningRenderers->size();
    runningRenderers->push_back(this);
}

// Fills the gap with the last renderer, so removal takes constant time but changes the order:
// taking B from A, B, C, D leaves A, D, C. For the last one itself, this just pops it.
void Renderer::OnDisable() {
    Renderer* last = runningRenderers->back();
    last->runningIndex = runningIndex;
    (*runningRenderers)[runningIndex] = last;
    runningRenderers->pop_back();
}

void Renderer::CatchUp() {
    Object().WorldMatrix();  // Only a pose that has been read reports its next move.
    // Cleared before `OnPlaced`, so that calling `SeenOn` from there does not lead back here.
    hasMoved = false;
    placedFrame = Time::FrameCount();
    // Counts from 1, so 0 means never placed.
    placing = ++*placings;
    seenOn = Object().GetLayer();
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (above->GetLayer() == Layer::Preview) seenOn = Layer::Preview;
    }
    OnPlaced();
}

Color Renderer::Tint() const {
    const Material* current = CurrentMaterial();
    return current ? current->MainColor() : Color{};
}

int Renderer::BlendQueue() const {
    const Material* current = CurrentMaterial();
    return current && current->IsInTransparentQueue() ? current->RenderQueue() : Material::TransparentQueue;
}
