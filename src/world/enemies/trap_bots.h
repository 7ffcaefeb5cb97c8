#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "world/enemies/bot.h"
#include "world/objects/feedback.h"

/// Patrols a loop, and rushes the player on sight for as long as its patience lasts.
class TrapBot_VKT : public Bot_VKT<TrapBot_VKT> {
public:
    static void Describe(Fields<TrapBot_VKT>& fields);

    /// The player is in reach. Called in every such frame.
    virtual void Kill(Player_VKT& player) = 0;
    /// The chase has taken too long, or the player cannot be hurt. Called in every such frame.
    virtual void ReachPationLimit() = 0;
    virtual void Revive();
    void ToggleWarning(bool active);
    void ChangePatrolPoint();

    float PatrolSpeed = 0, ChaseSpeed = 0;
    float TimeExplode = 0;  ///< Its patience, in game seconds.
    Ref<SceneObject> PatrolPoint;

private:
    void Init() override;
    void Calculating() override {}

    std::vector<Ref<SceneObject>> patrolPoints;
    Ref<SceneObject> Warning;     ///< Shown on patrol.
    bool reverseWarning = false;  ///< Shown in the chase instead.
    bool hideWarning = false;
    LumoExtension::DelayCaller changePatrolPointCaller;  ///< For authors only.
    size_t patrolPointIndex = 0;
};

/// Blows up: on the player if it catches them, and otherwise harmlessly.
class BomberTrapBot_VKT : public TrapBot_VKT {
public:
    static void Describe(Fields<BomberTrapBot_VKT>& fields);

    void Kill(Player_VKT& player) override;
    void ReachPationLimit() override;
    void Revive() override;
    void Explode();

private:
    void LightFuse(Callback then);

    Feedback::Effect exploreEffect;
    Ref<SceneObject> explodePoint;
    Ref<AudioClip> explosionSound;
    float delayBomb = 0;    ///< Real seconds of the fuse.
    bool isKilled = false;  ///< It has made its catch.
    Tween fuse;
};

/// Strikes, and goes back to its patrol when it loses patience.
class ZoombieTrapBot_VKT : public TrapBot_VKT {
public:
    void Kill(Player_VKT& player) override { Attack(player); }
    void ReachPationLimit() override;
};
