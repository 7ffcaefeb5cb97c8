/*
 * Keeps the enabled environments in the order of their enabling and hands out the newest one's
 * atmosphere, or a fallback while there is none. Disabling one takes it out wherever it stands, so
 * the one enabled before it takes over again.
 */
#include "engine/render/environment.h"

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"

namespace {

EngineLocal<std::vector<Environment*>> environments;
EngineLocal<Atmosphere> fairDay;

}  // namespace

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("sunAngles", &Atmosphere::sunAngles);
    fields.Add("sunColor", &Atmosphere::sunColor);
    fields.Add("skyLight", &Atmosphere::skyLight);
    fields.Add("groundLight", &Atmosphere::groundLight);
    fields.Add("zenith", &Atmosphere::zenith);
    fields.Add("horizon", &Atmosphere::horizon);
    fields.Add("skybox", &Atmosphere::skybox);
    fields.Add("fogColor", &Atmosphere::fogColor);
    fields.Add("fogStart", &Atmosphere::fogStart).AtLeast(0);
    fields.Add("fogEnd", &Atmosphere::fogEnd);
    // Equal distances fail too, so fogEnd - fogStart is above zero in whatever passes.
    fields.Check("fogEnd", "must lie beyond fogStart",
                 [](const Atmosphere& self) { return self.fogEnd > self.fogStart; });
}

void Environment::Describe(Fields<Environment>& fields) { fields.Inherit<Atmosphere>(); }

void Environment::OnEnable() { environments->push_back(this); }
void Environment::OnDisable() { std::erase(*environments, this); }

// Returned for writing: SetSkybox and SetFogColor change the newest environment itself, or the
// fallback, which keeps the change.
Atmosphere& RenderSettings::Current() { return environments->empty() ? *fairDay : *environments->back(); }
