/*
 * Keeps the main colour apart from the other named properties: both of its names lead to the one
 * `color` field, and the rest live in maps.
 */
#include "engine/render/material.h"

#include "engine/content/fields.h"

namespace {

bool IsMainColor(const std::string& name) { return name == "_Color" || name == "_BaseColor"; }

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add("offset", &Material::offset);
    fields.Add("renderQueue", &Material::renderQueue).Between(0, 5000);
    fields.Add("colors", &Material::colors);
    fields.Add("floats", &Material::floats);
}

// Copies field by field, so a new field must be added here too. Keywords come along although
// `Describe` does not list them.
std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->color = color;
    copy->offset = offset;
    copy->renderQueue = renderQueue;
    copy->colors = colors;
    copy->floats = floats;
    copy->keywords = keywords;
    return copy;
}

Color Material::GetColor(const std::string& name) const {
    if (IsMainColor(name)) return color;
    // Looks up without inserting, so reading an unset name leaves the map as it was.
    const auto found = colors.find(name);
    return found == colors.end() ? Color{} : found->second;
}

void Material::SetColor(const std::string& name, Color value) { (IsMainColor(name) ? color : colors[name]) = value; }

float Material::GetFloat(const std::string& name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}
