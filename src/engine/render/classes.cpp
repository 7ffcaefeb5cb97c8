/*
 * Adds the concrete rendering classes to the registry passed in. The abstract FlatRenderer is not
 * among them, while its subclasses SpriteRenderer and WorldText are.
 */
#include "engine/render/classes.h"

#include "engine/content/class_registry.h"
#include "engine/render/environment.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_portrait.h"
#include "engine/render/particle_system.h"

void RegisterRenderClasses(ClassRegistry& registry) {
    registry.Add<Material, Sprite, ModelPortrait, Environment, ImageEffect, LODGroup>();
    registry.Add<MeshRenderer, SpriteRenderer, WorldText, BlobShadow, LineRenderer, ParticleSystem>();
}
