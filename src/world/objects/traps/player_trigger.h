#pragma once

#include "engine/scene/component.h"

class Player_VKT;

/// The player, if that is whose collider it is; otherwise none.
Player_VKT* PlayerOf(const Collider& collider);

/// A level object that reacts when the engine reports the player entering its trigger.
class PlayerTriggerC_VKT : public Component {
public:
    void OnTriggerEnter(Collider& other) final;

protected:
    void OnCreate() override;
    virtual void OnTriggerPlayerEnter(Player_VKT& player) = 0;

    Ref<Collider> mainCollider;
};
