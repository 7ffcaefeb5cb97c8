/*
 * Registers a world's fog colour and its skybox and ground materials by name, none of them limited
 * or required.
 */
#include "data/records/theme_config.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"

void ThemeConfig_VKT::Describe(Fields<ThemeConfig_VKT>& fields) {
    fields.Add("FogColor", &ThemeConfig_VKT::FogColor);
    fields.Add("SkyboxMaterial", &ThemeConfig_VKT::SkyboxMaterial);
    fields.Add("GroundMaterial", &ThemeConfig_VKT::GroundMaterial);
}
