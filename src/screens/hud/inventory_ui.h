#pragma once

#include <vector>

#include "framework/core/pool.h"

class Image;
class ItemData_VKT;
class JumpIcon;
class Text;
namespace LumoExtension::Animation {
class SpringAnimation;
}

/// One kind of carried item, and how many of it.
class InventoryItemUI_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<InventoryItemUI_VKT>& fields);

    ItemData_VKT& Data() const { return *data; }
    void SetUp(ItemData_VKT& item);
    void UpdateQuantity();
    void Spring_VKT();

private:
    Ref<Image> avatarImage;
    Ref<Text> quantityText;
    Ref<LumoExtension::Animation::SpringAnimation> springAnim;
    Ref<ItemData_VKT> data;
};

/// A cell for each kind of item that the player has.
class InventoryUI_VKT : public Component {
public:
    static void Describe(Fields<InventoryUI_VKT>& fields);

private:
    void OnStart() override;
    void Rebuild();
    /// None when the item has no cell.
    InventoryItemUI_VKT* FindCell(const ItemData_VKT& item) const;
    InventoryItemUI_VKT& MakeCell(ItemData_VKT& item);
    void OnCollect(ItemData_VKT& item, int added);
    void OnConsume(const ItemData_VKT& item, int remaining);

    Ref<SceneObject> itemParent;
    Template<InventoryItemUI_VKT> itemPrefab;
    Template<JumpIcon> iconPrefab;
    Ref<SceneObject> collectPoint;  ///< Where a collected item starts.
    float timeCollect = 0;          ///< Game seconds of its flight.
    std::vector<Ref<InventoryItemUI_VKT>> items;
};
