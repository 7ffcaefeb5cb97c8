#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player/character/character_types.h"

class BackPack_VKT;
class Boss_VKT;
class Item_VKT;
class ItemData_VKT;
class ItemHolder_VKT;

/// Shows what the player owns: one object for each kind of item, in the hand or in the backpack.
class StorageManager_VKT : public Component {
public:
    static void Describe(Fields<StorageManager_VKT>& fields);

    ItemHolder_VKT& Holder() const { return *holder; }
    BackPack_VKT& Backpack() const { return *backpack; }
    /// `Normal` for an empty hand.
    CarryType CarryingType() const;
    /// In the hand.
    bool HasItem(const ItemData_VKT& item) const;

    /// Builds both stores anew from what is saved.
    void Init();
    /// Brings back the objects of kinds that are still owned, and drops those of kinds that are not. Call it when an
    /// item that was taken out with `PopHolding` has been used.
    void MatchOwnedItems();
    /// It takes the place of any object of its kind.
    void Collect(Item_VKT& item);

    void StoreAllInBackpack();
    /// Brings the item into the hand, if it is carried.
    bool HoldIfContain(const ItemData_VKT& item);
    bool HoldIfContain(const std::vector<Ref<ItemData_VKT>>& items);
    /// An empty hand takes the top of the backpack.
    void HoldBackPackItem();
    /// None for an empty hand.
    Item_VKT* PopHolding();
    void ConsumeHoldingItem();
    void Attack(Boss_VKT& boss);

    void SetNewSlot(SceneObject* handSlot, SceneObject* backPackSlot);
    void ClearSlot() { SetNewSlot(nullptr, nullptr); }

    Event<> OnChangeHolding;

private:
    void OnStart() override;
    void OnItemConsume(const ItemData_VKT& item, int newQuantity);
    void Drop(const ItemData_VKT& item);

    Ref<ItemHolder_VKT> holder;
    Ref<BackPack_VKT> backpack;
};
