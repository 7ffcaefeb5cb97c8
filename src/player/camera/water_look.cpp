/*
 * Switches the under-water look on and off as the camera passes through a volume of water. The
 * trigger finds the effect component on the object that touched it and remembers it while it is
 * inside. Colliders without that component are ignored.
 */
#include "player/camera/water_look.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/image_effect.h"

void ImageEffectCamera_VKT::Describe(Fields<ImageEffectCamera_VKT>& fields) {
    fields.Add("beauty", &ImageEffectCamera_VKT::beauty).Required();
}

void ImageEffectCamera_VKT::ToggleWaterEffect(bool on) { beauty->vignette = beauty->blur = on; }

void ImageEffectCamera_VKT::OnUpdate() {
    // Development keys.
    if (!Input::IsHeld(Key::O)) return;
    if (Input::WasPressed(Key::Digit1)) ToggleWaterEffect(true);
    if (Input::WasPressed(Key::Digit2)) ToggleWaterEffect(false);
}

void WaterTrigger_VKT::OnTriggerEnter(Collider& other) {
    if (auto* camera = other.Object().Get<ImageEffectCamera_VKT>()) {
        insideCamera = camera;
        camera->ToggleWaterEffect(true);
    }
}

void WaterTrigger_VKT::OnTriggerExit(Collider& other) {
    if (auto* camera = other.Object().Get<ImageEffectCamera_VKT>()) {
        camera->ToggleWaterEffect(false);
        insideCamera = nullptr;
    }
}

void WaterTrigger_VKT::OnDestroy() {
    // A volume destroyed around the camera clears the look itself, because otherwise it could stay
    // on with no exit to end it.
    if (insideCamera) insideCamera->ToggleWaterEffect(false);
}
