#pragma once

#include "world/objects/interactables/interactable_object.h"

/// Swings about its object's vertical axis, to the side that depends on where the player stands.
class Door_VKT : public InteractableObject_VKT {
public:
    static void Describe(Fields<Door_VKT>& fields);

    void Open(const SceneObject& agent);
    void SetState(bool isOpen);
    Vector3 GetOpenAngle(const SceneObject& agent) const;

private:
    void OnStart() override;
    void BeInteract(Player_VKT& player) override;
    void Init(bool startState) override;

    float openTime = 0.5f;  ///< Game seconds.
    bool reverseAngle = false;
    float angle = 90;
};
