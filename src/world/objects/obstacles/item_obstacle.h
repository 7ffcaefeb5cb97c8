#pragma once

#include <vector>

#include "engine/content/template.h"
#include "player/player_triggers.h"

class ItemData_VKT;
class ItemIcon_VKT;
class ObstacleData_VKT;

/// Blocks the way until the player has brought it every item of its record. Icons show what it still needs.
class CollectItemObstacle_VKT : public Component, public IPlayerStayTrigger_VKT {
public:
    static void Describe(Fields<CollectItemObstacle_VKT>& fields);

    void OnPlayerStay(Player_VKT& player) override;

protected:
    virtual bool Interactable() const = 0;
    virtual void Init();
    virtual void Consume(ItemData_VKT& item);

    Ref<ObstacleData_VKT> data;
    Ref<SceneObject> iconParent;
    bool needConsume = false;

private:
    void OnStart() final { Init(); }
    void TakeHeldItem(Player_VKT& player);

    std::vector<Ref<SceneObject>> iconSlots;  ///< One for each item of the record.
    Template<ItemIcon_VKT> iconPrefab;
    Ref<SceneObject> consumePoint;

    std::vector<Ref<ItemIcon_VKT>> icons;
    /// An item is on its way in. Before that the player's own action keeps a second from starting, so one that is cut
    /// short leaves nothing to undo.
    bool consuming = false;
};
