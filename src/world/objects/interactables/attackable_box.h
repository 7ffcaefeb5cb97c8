#pragma once

#include "world/objects/interactables/interactable_object.h"

/// Breaks at one blow.
class AttackableBox_VKT : public InteractableObject_VKT {
public:
    static void Describe(Fields<AttackableBox_VKT>& fields);

    Event<> OnDoneInteract;  ///< Not raised for a box that starts broken.

private:
    void BeInteract(Player_VKT& player) override;
    void Init(bool startState) override { Object().SetActive(!startState); }

    float delayDone = 0;  ///< Real seconds from the blow to the event.
};
