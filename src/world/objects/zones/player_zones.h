#pragma once

#include "engine/scene/component.h"

/// Wind: it pushes the player along its forward direction.
class EnvironmentForce_VKT : public Component {
public:
    static void Describe(Fields<EnvironmentForce_VKT>& fields);

    void OnTriggerStay(Collider& other) override;

private:
    float constForce = 0;  ///< Metres a second squared.
    bool removePlayerGravity = false;
};

/// Carries the player along with whatever moves it. It must be unscaled.
class MovingZone_VKT : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    /// Takes back a player whom a revive took off it.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The player crouches inside it.
class AutoCrouch_VKT : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
