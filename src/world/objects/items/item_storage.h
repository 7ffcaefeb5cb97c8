#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Item_VKT;
class ItemData_VKT;

/// A place on the player where items hang.
class ItemStorage_VKT : public Component {
public:
    static void Describe(Fields<ItemStorage_VKT>& fields);

    /// The model's anchor, or its own object while it has none.
    SceneObject& Slot() const { return slot ? *slot : Object(); }
    void SetNewSlot(SceneObject* value);
    void ClearSlot() { SetNewSlot(nullptr); }

private:
    /// Hangs its items on `Slot` again.
    virtual void UpdateSlot() = 0;

    Ref<SceneObject> slot;
};

/// The hand.
class ItemHolder_VKT : public ItemStorage_VKT {
public:
    Item_VKT* HoldingItem() const { return holdingItem; }
    bool IsHoldingItem() const { return HoldingItem() != nullptr; }

    /// Recycles what it held. None is ignored.
    void Hold(Item_VKT* item);
    void ClearItems();
    /// Lets go without recycling, and leaves the saved holding ID.
    Item_VKT* Pop();
    void Consume();

    Event<> OnChangeHoldingItem;

private:
    void UpdateSlot() override;

    Ref<Item_VKT> holdingItem;
};

/// The stack on the player's back.
class BackPack_VKT : public ItemStorage_VKT {
public:
    static void Describe(Fields<BackPack_VKT>& fields);

    const std::vector<Ref<Item_VKT>>& Items() const { return collectedItems; }
    bool HasItem(const ItemData_VKT& /*item*/) const { return false; }
    bool CanPop() const { return !collectedItems.empty(); }
    /// The top of the stack, in the slot's space.
    Vector3 CollectPosition() const { return {0, distance * collectedItems.size(), 0}; }

    /// The item jumps in.
    void Collect(Item_VKT& item);
    /// Replaces the whole stack.
    void Collect(std::vector<Ref<Item_VKT>> items);
    /// At once.
    void AddItem(Item_VKT& item);

    // Each gives none when there is no such item.
    Item_VKT* TryPop(std::string_view id);
    Item_VKT* PopLast();
    std::vector<Ref<Item_VKT>> PopAll() { return std::exchange(collectedItems, {}); }
    void Delete(std::string_view id);
    void ClearItems();
    void Reorder(bool resetRotation);

    Event<> OnCollectItem;

private:
    void UpdateSlot() override;

    float distance = 0.3f;  ///< Metres from one item up to the next.
    std::vector<Ref<Item_VKT>> collectedItems;
};
