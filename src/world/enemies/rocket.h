#pragma once

#include "framework/core/callers.h"
#include "world/objects/feedback.h"
#include "world/objects/items/item.h"

/// A value that grows steadily from each launch.
struct RocketSpeedConfig {
    static void Describe(Fields<RocketSpeedConfig>& fields);

    void Reset() { CurrentValue = StartValue; }
    /// By one frame's worth.
    void Increase();

    float StartValue = 0, MaxValue = 0;
    float IncreaseSpeed = 0;  ///< A second.
    float CurrentValue = 0;
};

/// Climbs, then homes in on a boss.
class RocketBullet_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<RocketBullet_VKT>& fields);

    void Launch(Boss_VKT& boss, const SceneObject& shootPoint);

private:
    void OnUpdate() override;
    void OnRecycled() override { isLaunched = false; }
    void Steer(Vector3 target);
    void Explode();

    RocketSpeedConfig moveSpeed;      ///< Metres a second.
    RocketSpeedConfig rotationSpeed;  ///< Easing rate, a second.
    float lifeTime = 0;               ///< For authors only.
    float damageRange = 0;
    float startHeight = 0;            ///< Of the climb.
    float startHeightOffset = 0;      ///< It aims this much higher, so as to get there.
    float leftTargetHeightSpeed = 0;  ///< Easing rate, a second, of the way down.
    Feedback::Effect damageEffect;
    Ref<AudioClip> explodeSound;

    Ref<Boss_VKT> attackingBoss;
    double timeLaunch = 0;
    bool isLaunched = false;
    float targetHeight = 0;
    bool reachTargetHeight = false;
};

/// Fires a rocket when it is asked to and has reloaded.
class RocketLauncher_VKT : public ItemAttachment_VKT {
public:
    static void Describe(Fields<RocketLauncher_VKT>& fields);

    void Attack(Boss_VKT& boss) override;

private:
    void OnUpdate() override;
    void Launch(Boss_VKT& boss);

    Ref<SceneObject> launchPoint;
    LumoExtension::DelayCaller launchDelayer;
    Template<RocketBullet_VKT> bulletPrefab;
    Ref<AudioClip> launchSound;
};
