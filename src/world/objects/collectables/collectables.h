#pragma once

#include "framework/core/pool.h"
#include "player/player_triggers.h"
#include "world/objects/feedback.h"

class CollectableData_VKT;

/// Vanishes at a touch, and stays collected until the game is restarted.
class CollectableItem_VKT : public Component, public IPlayerEnterTrigger_VKT {
public:
    static void Describe(Fields<CollectableItem_VKT>& fields);

    void OnPlayerEnter(Player_VKT& player) override;

    Ref<CollectableData_VKT> Data;

protected:
    void OnStart() override;

private:
    virtual void OnCollected(Player_VKT& player) = 0;
    void ShowUnlessCollected();

    Ref<AudioClip> collectSound;
    Feedback::Effect collectEffect;
};

class Exp_VKT : public CollectableItem_VKT {
public:
    static void Describe(Fields<Exp_VKT>& fields);

private:
    void OnCollected(Player_VKT& player) override;

    int expPoint = 1;
};

/// Heals one point, never beyond the maximum.
class Heart_VKT : public CollectableItem_VKT {
    void OnStart() override;
    void OnCollected(Player_VKT& player) override;
};

/// It has no record, so it is back whenever its world is loaded.
class Coin_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<Coin_VKT>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    int rewardValue = 0;
    Ref<AudioClip> collectSound;
};
