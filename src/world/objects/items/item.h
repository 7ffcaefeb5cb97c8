#pragma once

#include <vector>

#include "framework/core/pool.h"
#include "player/character/character_types.h"
#include "world/objects/items/transform_configs.h"

class Boss_VKT;
class ItemData_VKT;
class MovingCTransformT;

enum class ItemSlot { Hand, Shoudler };

/// A weapon on an item.
class ItemAttachment_VKT : public Component {
public:
    virtual void Attack(Boss_VKT& boss) = 0;
};

/// The object that shows an item: lying in the world, in the hand, or in the backpack.
class Item_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<Item_VKT>& fields);

    void BeHold(SceneObject& anchor) { Place(anchor, holdConfig); }
    void Free(SceneObject& anchor) { Place(anchor, freeConfig); }
    void Free(Vector3 position);
    void SetConfig(const TransformConfigs& configs) { configs.ApplyTo(Object()); }
    void Attack(Boss_VKT& boss);

    ::CarryType CarryType = ::CarryType::Normal;
    ItemSlot Slot = ItemSlot::Hand;
    Ref<ItemData_VKT> Data;
    Ref<MovingCTransformT> Mover;
    bool Replace = false;  ///< Goes straight to the hand when it is collected.
    TransformConfigs freeConfig, holdConfig, backPackConfig;

private:
    void Place(SceneObject& anchor, const TransformConfigs& configs);

    std::vector<Ref<ItemAttachment_VKT>> attachments;
};
