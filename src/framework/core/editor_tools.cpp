/*
 * Backs the authoring components. Most of them only describe their fields here; the exceptions are
 * the sphere marker, which draws at its object's position, and the identity component, which can
 * generate a new ID.
 */
#include "framework/core/editor_tools.h"

#include <random>

#include "engine/content/fields.h"
#include "engine/render/markers.h"
#include "engine/render/mesh_renderer.h"

void GizmosDrawR::Describe(Fields<GizmosDrawR>& fields) {
    // Both sizes are used as sphere radii, so neither may be negative.
    fields.Add("size", &GizmosDrawR::size).AtLeast(0);
    fields.Add("gizmosColor", &GizmosDrawR::gizmosColor);
    fields.Add("selectedSize", &GizmosDrawR::selectedSize).AtLeast(0);
    fields.Add("selectedGizmosColor", &GizmosDrawR::selectedGizmosColor);
    fields.Add("useWireSphere", &GizmosDrawR::useWireSphere);
}

// Normal and selected markers both come through here, so useWireSphere sets the style of both.
void GizmosDrawR::DrawSphere(float radius, Color color) const {
    (useWireSphere ? Markers::WireSphere : Markers::Sphere)(Object().Position(), radius, color);
}

void LODEdit::Describe(Fields<LODEdit>& fields) {
    fields.Add("lod", &LODEdit::lod);
    fields.Add("levelName", &LODEdit::levelName);
}

void TemplateReplacer::Describe(Fields<TemplateReplacer>& fields) {
    fields.Add("templates", &TemplateReplacer::templates);
    fields.Add("folder", &TemplateReplacer::folder);
}

namespace LumoExtension {

void MeshColliderEdit::Describe(Fields<MeshColliderEdit>& fields) {
    fields.Add("renderers", &MeshColliderEdit::renderers);
}

void Identificator::Describe(Fields<Identificator>& fields) { fields.Add("UniqueID", &Identificator::UniqueID); }

// Overwrites the current ID, so anything that stored the old one no longer matches this object.
void Identificator::ResetID() {
    // Not the run's seeded stream, which would give the same identities in every run.
    std::random_device entropy;
    // Each draw is padded to eight digits, so 255 becomes 000000ff and the ID keeps its fixed
    // length of 32.
    UniqueID = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void Common::TakeScreenShot::Describe(Fields<TakeScreenShot>& fields) { fields.Add("path", &TakeScreenShot::path); }

}  // namespace LumoExtension
