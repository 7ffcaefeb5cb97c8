/*
 * Fires pooled rockets that climb, level over and come down on a boss. The launcher spawns a
 * bullet at its launch point and calls Launch, which resets the flight; OnUpdate then checks for a
 * hit, speeds up, moves and steers. Recycling clears isLaunched, which leaves the bullet inert
 * until its next launch.
 */
#include "world/enemies/rocket.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "world/enemies/boss.h"

void RocketSpeedConfig::Describe(Fields<RocketSpeedConfig>& fields) {
    fields.Add("StartValue", &RocketSpeedConfig::StartValue).AtLeast(0);
    fields.Add("MaxValue", &RocketSpeedConfig::MaxValue).Required().Positive();
    fields.Add("IncreaseSpeed", &RocketSpeedConfig::IncreaseSpeed).AtLeast(0);
}

void RocketSpeedConfig::Increase() {
    // Stops at MaxValue: from 2 with a maximum of 10 and a gain of 4 a second, it takes two
    // seconds and then holds.
    CurrentValue = Math::MoveTowards(CurrentValue, MaxValue, IncreaseSpeed * Time::Delta());
}

void RocketBullet_VKT::Describe(Fields<RocketBullet_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("moveSpeed", &RocketBullet_VKT::moveSpeed).Required();
    fields.Add("rotationSpeed", &RocketBullet_VKT::rotationSpeed).Required();
    fields.Add("lifeTime", &RocketBullet_VKT::lifeTime);
    fields.Add("damageRange", &RocketBullet_VKT::damageRange).Required().Positive();
    fields.Add("startHeight", &RocketBullet_VKT::startHeight);
    fields.Add("startHeightOffset", &RocketBullet_VKT::startHeightOffset);
    fields.Add("leftTargetHeightSpeed", &RocketBullet_VKT::leftTargetHeightSpeed).Required().Positive();
    fields.Add("damageEffect", &RocketBullet_VKT::damageEffect);
    fields.Add("explodeSound", &RocketBullet_VKT::explodeSound);
}

void RocketBullet_VKT::Launch(Boss_VKT& boss, const SceneObject& shootPoint) {
    attackingBoss = &boss;
    Object().SetRotation(shootPoint.Rotation());
    timeLaunch = Time::Now();
    isLaunched = true;
    reachTargetHeight = false;
    // Measured from the bullet's present height, so the bullet must be placed before Launch, as
    // Spawn does.
    targetHeight = Object().Position().y + startHeight;
    moveSpeed.Reset();
    rotationSpeed.Reset();
}

void RocketBullet_VKT::OnUpdate() {
    if (!isLaunched) return;
    const Vector3 position = Object().Position();
    if (!reachTargetHeight && std::abs(position.y - targetHeight) < 0.3f) {
        reachTargetHeight = true;
        // Fired from height 1 with startHeight 5 and an offset of 2, the rocket aims at 8 while
        // climbing to 6. Adding the offset here makes targetHeight 8 as well, so the aim does not
        // jump when the descent begins.
        targetHeight += startHeightOffset;
    }
    // Losing the boss, or its death by another rocket, ends the flight with no explosion.
    if (!attackingBoss || !attackingBoss->IsAlive()) return Recycle();

    const Vector3 target = attackingBoss->AttackPoint->Position();
    if (glm::distance(position, target) <= damageRange) {
        attackingBoss->TakeDamage();
        // Leaves at once, so a bullet that has gone back to the pool is not moved or steered.
        return Explode();
    }
    moveSpeed.Increase();
    rotationSpeed.Increase();
    // Moves along the old heading; the turn made by Steer shows in the next frame.
    Object().SetPosition(position + Object().Forward() * moveSpeed.CurrentValue * Time::Delta());
    Steer(target);
}

void RocketBullet_VKT::Steer(Vector3 target) {
    // After the climb, the aimed height eases from the peak to the attack point's height, which
    // bends the path down gradually.
    if (reachTargetHeight) targetHeight = Math::Lerp(targetHeight, target.y, leftTargetHeightSpeed * Time::Delta());
    target.y = reachTargetHeight ? targetHeight : targetHeight + startHeightOffset;
    const Quaternion heading = Math::LookRotation(target - Object().Position());
    Object().SetRotation(Math::Lerp(Object().Rotation(), heading, rotationSpeed.CurrentValue * Time::Delta()));
}

void RocketBullet_VKT::Explode() {
    Feedback::Play(explodeSound);
    Feedback::Spawn(damageEffect, Object().Position());
    Recycle();
}

void RocketLauncher_VKT::Describe(Fields<RocketLauncher_VKT>& fields) {
    fields.Add("launchPoint", &RocketLauncher_VKT::launchPoint).Required();
    fields.Add("launchDelayer", &RocketLauncher_VKT::launchDelayer);
    fields.Add("bulletPrefab", &RocketLauncher_VKT::bulletPrefab).Required();
    fields.Add("launchSound", &RocketLauncher_VKT::launchSound);
}

void RocketLauncher_VKT::OnUpdate() {
    if (Input::WasPressed(Key::R)) launchDelayer.SetTimeDelay(0.2f);  // a development key
}

void RocketLauncher_VKT::Attack(Boss_VKT& boss) {
    // The boss asks in frame after frame, so this delay is what spaces the shots.
    if (launchDelayer.Call()) Launch(boss);
}

void RocketLauncher_VKT::Launch(Boss_VKT& boss) {
    LumoExtension::PoolObjects::Ins()->Spawn(bulletPrefab, launchPoint->Position()).Launch(boss, *launchPoint);
    Feedback::Play(launchSound);
}
