#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// A platform that sets off when the player steps into its trigger, and then rests until it is reset. A moving zone on
/// it does the carrying. It moves in every frame, since physics steps would show as judder.
class Transporter_VKT : public Component {
public:
    static void Describe(Fields<Transporter_VKT>& fields);

    virtual void ResetPosition() { SetMoved(false); }
    virtual void Go() { SetMoved(true); }
    virtual void Back() { SetMoved(true); }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override { ResetPosition(); }
    void SetMoved(bool moved);

    Ref<SceneObject> guide;  ///< Shown while it waits.
    bool isMoved = false;
};

class Lift_VKT : public Transporter_VKT {
public:
    static void Describe(Fields<Lift_VKT>& fields);

    void ResetPosition() override;
    void Go() override;

private:
    float timeMove = 0;  ///< Game seconds.
    Ref<SceneObject> startPos, destination;
    Tween moveTween;
};

/// Sails along a path, turning towards each next point. The player's revive resets it.
class Ship_VKT : public Transporter_VKT {
public:
    static void Describe(Fields<Ship_VKT>& fields);

    void ResetPosition() override;
    void Go() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Move(const std::vector<Vector3>& path);

    float speed = 0;          ///< Metres a second.
    float rotationSpeed = 0;  ///< The rate at which it eases into a turn.
    std::vector<Ref<SceneObject>> movePoints;
    Ref<SceneObject> movePointParent;  ///< For authors only.

    Tween moveTween;
    Quaternion targetQ;
    Ref<Collider> _collider;
};

/// Sends a transporter back to its start when the player comes by.
class TransportReseter_VKT : public Component {
public:
    static void Describe(Fields<TransportReseter_VKT>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Transporter_VKT> transporter;
};
