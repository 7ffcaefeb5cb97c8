#pragma once

#include "engine/scene/component.h"

class ImageEffect;

/// The main camera's under-water look.
class ImageEffectCamera_VKT : public Component {
public:
    static void Describe(Fields<ImageEffectCamera_VKT>& fields);

    void ToggleWaterEffect(bool on);

private:
    void OnUpdate() override;

    Ref<ImageEffect> beauty;
};

/// A volume of water, which changes the look while the camera is inside.
class WaterTrigger_VKT : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnDestroy() override;

    Ref<ImageEffectCamera_VKT> insideCamera;
};
