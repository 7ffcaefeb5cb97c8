#pragma once

#include "player/player_triggers.h"
#include "world/objects/feedback.h"

namespace LumoExtension::Animation {
class SpringAnimation;
}

/// Throws the player up.
class Spring_VKT : public Component, public IGroundObject_VKT {
public:
    static void Describe(Fields<Spring_VKT>& fields);

    void OnPlayerLanded(Player_VKT&) override {}
    void OnPlayerStanding(Player_VKT& player) override;
    bool IsSkipPlayerLanded(Player_VKT&) override { return true; }

private:
    void OnStart() override;

    float force = 0;  ///< Metres a second.
    Ref<LumoExtension::Animation::SpringAnimation> anim;
};

/// A spring for one use, until the player is revived. The blast does no harm.
class SpringBomb_VKT : public Spring_VKT {
public:
    static void Describe(Fields<SpringBomb_VKT>& fields);

    void OnPlayerStanding(Player_VKT& player) override;

private:
    void OnStart() override;
    void OnPlayerRevive() { Object().SetActive(true); }

    Feedback::Effect explosionPrefab;
};
