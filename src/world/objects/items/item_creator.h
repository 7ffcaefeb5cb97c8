#pragma once

#include "player/player_triggers.h"

class Item_VKT;
class ItemData_VKT;
class StateData_VKT;

/// Something that lies in a chest, and ignores the player until that is open.
class ChestItem_VKT : public Component {
public:
    static void Describe(Fields<ChestItem_VKT>& fields);

    void Activate() { isActivated = true; }

protected:
    void OnStart() override { isActivated |= autoActivate; }

    bool isActivated = false;

private:
    bool autoActivate = false;  ///< For one that lies in the open.
};

/// The spot where an item waits to be picked up, once for each time that its world is played.
class ItemCreator_VKT : public ChestItem_VKT, public IPlayerStayTrigger_VKT {
public:
    static void Describe(Fields<ItemCreator_VKT>& fields);

    void OnPlayerStay(Player_VKT& player) override;
    void ToggleGuide(bool value);

private:
    void OnStart() override;
    void OnCollected();

    Ref<SceneObject> itemParent;  ///< None for its own object.
    Ref<StateData_VKT> lockData;
    Ref<ItemData_VKT> itemData;
    Ref<SceneObject> guide;
    bool needCollectAction = false;

    Ref<Item_VKT> createdItem;
    bool isCollected = false;
};
