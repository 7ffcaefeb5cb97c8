#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"

class Material;

/// The look of a world's sky and distance.
class ThemeConfig_VKT : public Asset {
public:
    static void Describe(Fields<ThemeConfig_VKT>& fields);

    Color FogColor;
    Ref<Material> SkyboxMaterial, GroundMaterial;
};
