#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "framework/core/base_data.h"

class Item_VKT;

/// Something that the player carries.
class ItemData_VKT : public BaseData {
public:
    static void Describe(Fields<ItemData_VKT>& fields);

    int Quantity() const;
    void SetQuantity(int value);
    void Collect(int count);
    /// False, and nothing changes, when there are too few.
    bool Consume(int count);
    void ResetData() { SetQuantity(0); }

    /// With the number added.
    static inline Event<ItemData_VKT&, int> OnCollect;
    /// With the number left.
    static inline Event<ItemData_VKT&, int> OnConsume;

    Template<Item_VKT> Prefab;
    bool Holdable = true;
    bool InfinityQuantity = true;  ///< Consuming never uses it up.
};

/// All the carried items.
class ListItemData_VKT : public ListBaseData<ItemData_VKT> {
public:
    /// Of the item in the player's hand; empty for none.
    std::string HoldingID() const;
    void SetHoldingID(const std::string& id);
    ItemData_VKT* HoldingData() const { return GetData(HoldingID()); }

    /// Those of which the player has any.
    std::vector<Ref<ItemData_VKT>> OwnedItems() const;
    bool Owned(const ItemData_VKT& item) const;
    /// The first of them, or none.
    ItemData_VKT* GetOwnedItem() const;
};

/// The items that an obstacle needs, and which of them have been used on it.
class ObstacleData_VKT : public ListBaseData<ItemData_VKT> {
public:
    static void Describe(Fields<ObstacleData_VKT>& fields);

    bool IsConsumed(const std::string& itemID) const;
    int ConsumedCount() const { return static_cast<int>(Datas.size() - NeededItems().size()); }
    bool HasNeededItem() const { return !NeededItems().empty(); }
    /// Those not used yet.
    std::vector<Ref<ItemData_VKT>> NeededItems() const;

    /// Counts as used even when the player has none left.
    void Consume(ItemData_VKT& item);
    /// Takes nothing from the player.
    void Consume(const std::string& itemID);
    void ResetData();
    std::string GetConsumeKey(const std::string& itemID) const { return "consume_by_" + ID + "_" + itemID; }
};
