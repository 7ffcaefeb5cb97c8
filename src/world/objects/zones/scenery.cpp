/*
 * Small components for scenery: one copies another object's position in each update, one copies
 * the main camera's rotation, and one dresses a set of renderers at its start.
 */
#include "world/objects/zones/scenery.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/render/renderer.h"
#include "framework/core/list_extension.h"

void FollowTransformObject_VKT::Describe(Fields<FollowTransformObject_VKT>& fields) {
    fields.Add("followTransform", &FollowTransformObject_VKT::followTransform).Required();
}

void FollowTransformObject_VKT::OnUpdate() {
    if (followTransform) Object().SetPosition(followTransform->Position());
}

// Looked up once, so a later change of main camera is not noticed.
void FollowCameraObject_VKT::OnStart() { _camera = Camera::Main(); }

void FollowCameraObject_VKT::OnUpdate() {
    if (_camera) Object().SetRotation(_camera->Object().Rotation());
}

void RandomMaterial_VKT::Describe(Fields<RandomMaterial_VKT>& fields) {
    fields.Add("renderers", &RandomMaterial_VKT::renderers);
    fields.Add("materials", &RandomMaterial_VKT::materials);
}

void RandomMaterial_VKT::OnStart() {
    // Picked before the loop, so that all the renderers match.
    Material* picked = LumoExtension::ListExtension::RandomElement(materials);
    for (const auto& renderer : renderers) renderer->SetSharedMaterial(picked);
}
