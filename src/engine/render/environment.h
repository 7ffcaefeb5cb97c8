#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// The light and the air of a scene.
struct Atmosphere {
    static void Describe(Fields<Atmosphere>& fields);

    /// The way the sunlight travels.
    Vector3 SunDirection() const { return Math::Euler(sunAngles.x, sunAngles.y, 0) * Math::Forward; }
    Color Zenith() const { return skybox ? skybox->GetColor("_Zenith") : zenith; }
    Color Horizon() const { return skybox ? skybox->GetColor("_Horizon") : horizon; }
    Color FogColor() const { return fogColor.value_or(Horizon()); }

    Vector2 sunAngles{52, 38};  ///< Pitch and yaw.
    // A surface shows its colour times the sun and the light from above or below; on a sunny top they add up to 1.
    Color sunColor{0.43f, 0.38f, 0.20f};
    Color skyLight{0.67f, 0.70f, 0.85f};
    Color groundLight{0.60f, 0.57f, 0.66f};

    Color zenith{0.20f, 0.56f, 0.96f};
    Color horizon{0.78f, 0.92f, 1.0f};
    Ref<Material> skybox;  ///< Its colours "_Zenith" and "_Horizon" take the place of those two.
    std::optional<Color> fogColor;
    float fogStart = 35;
    float fogEnd = 220;  ///< Nothing is drawn beyond.
};

/// Gives the scene its atmosphere while it is enabled.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Fields<Environment>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace RenderSettings {

/// That of the `Environment` enabled last, or a fair day.
Atmosphere& Current();
inline void SetSkybox(Material* skybox) { Current().skybox = skybox; }
inline void SetFogColor(Color color) { Current().fogColor = color; }

}  // namespace RenderSettings
