/*
 * Registers the switches and the tint as content fields, and declares the need for a `Camera`.
 */
#include "engine/render/image_effect.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"

void ImageEffect::Describe(Fields<ImageEffect>& fields) {
    fields.Add("vignette", &ImageEffect::vignette);
    fields.Add("vignetteColor", &ImageEffect::vignetteColor);
    fields.Add("blur", &ImageEffect::blur);
    fields.Needs<Camera>();
}
