#pragma once

#include <vector>

#include "world/objects/feedback.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/item_creator.h"

class TogglerGroup_VKT;

/// Its contents come within the player's reach once it has finished opening.
class Chest_VKT : public InteractableObject_VKT {
public:
    static void Describe(Fields<Chest_VKT>& fields);

private:
    void BeInteract(Player_VKT& player) override;
    void Init(bool startState) override;
    void ActivateItems();

    Ref<TogglerGroup_VKT> togglerGroup;
    std::vector<Ref<ChestItem_VKT>> insideItems;
};

/// Goes off once, at a touch. It offers no shield, and allows no revive.
class ChestBombItem_VKT : public ChestItem_VKT, public IPlayerStayTrigger_VKT {
public:
    static void Describe(Fields<ChestBombItem_VKT>& fields);

    void OnPlayerStay(Player_VKT& player) override;

private:
    Feedback::Effect boomEffect;
    Ref<AudioClip> sound;
    bool isExploded = false;
};
