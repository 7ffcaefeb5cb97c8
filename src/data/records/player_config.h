#pragma once

#include "engine/content/asset.h"
#include "engine/scene/layer.h"
#include "engine/tween/ease.h"

/// How ledges are found and climbed.
struct ClimbConfig {
    static void Describe(Fields<ClimbConfig>& fields);

    LayerMask Layer;          ///< What counts as a ledge, and as an obstacle on one.
    float RaycastHeight = 2;  ///< The downward probes start this far above the player,
    float RaycastZ = 0.3f;    ///< and this far ahead.
    float RaycastDistance = 0, RaycastRadius = 0;
    float HandDistance = 0;                ///< Of each probe from the centre line.
    float AngleThreshold = 40;             ///< The steepest ledge, in degrees.
    float ClimbStep = 0, BeginOffset = 0;  ///< Where the first phase puts the player.
    float TimeDo = 0;                      ///< Seconds of the second phase.
    Ease DoEase = Ease::OutQuad;
};

/// The player's tuning. Speeds are in metres a second.
class PlayerConfig_VKT : public Asset {
public:
    static void Describe(Fields<PlayerConfig_VKT>& fields);

    ::ClimbConfig ClimbConfig;
    float HardLandingVelocity = 0;    ///< A landing at or below this vertical speed is hard,
    float NormalLandingVelocity = 0;  ///< and at or below this one normal. Both are negative.
    float JumpForce = 0, HighJumpForce = 0;
    float FlyVelocityLerpSpeed = 0;
    float BaseFlyVelocity = 0;  ///< While up or down is held.
    float ClimbLadderSpeed = 5;
    float VehicleBoostSpeed = 5;  ///< Added while a vehicle is worn.
    float BaseMoveSpeed = 5;
    float BoostSpeedValue = 10;    ///< Added by the speed booster.
    float CrouchSpeedPercent = 0;  ///< A factor from 0 to 1.
    float DamageInterval = 0;      ///< Seconds after a hit in which the player counts as just damaged.
    float TimeRevive = 0;
};
