#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"

class GameAudioConfig_VKT;

/// What differs between the third-person and the first-person view.
struct ViewConfigs {
    static void Describe(Fields<ViewConfigs>& fields);

    float PlayerRadius = 0;
    float CameraDistance = 0;
    Vector3 CFTLocalPosition;  ///< Of the target that the camera follows.
    Vector3 GraphicLocalPosition;
};

struct CameraRotatorConfig {
    static void Describe(Fields<CameraRotatorConfig>& fields);

    float MinAngleX = 0, MaxAngleX = 0;
};

class GameConfigs_VKT : public Asset {
public:
    static void Describe(Fields<GameConfigs_VKT>& fields);

    int MaxHealth = 0, InitHealth = 0, RecoverHealth = 0;  ///< For authors only: the player's health has its own.
    Ref<GameAudioConfig_VKT> Audio;
    ViewConfigs TPSConfigs, FPSConfigs;
};
