/*
 * Keeps item quantities, the held item and the items already given to each obstacle in the
 * preferences. Collecting and consuming change the quantity and then raise an event. An obstacle
 * keeps a separate flag per item, so what it still needs does not depend on how many the player
 * owns.
 */
#include "data/records/item_data.h"

#include "engine/content/fields.h"
#include "framework/core/number_extension.h"
#include "framework/core/prefs_store.h"
#include "world/objects/items/item.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace {
constexpr char QuantityKey[] = "item_quantity_";
// One key for the whole game, without an ID, so a single held item is remembered.
constexpr char HoldingKey[] = "holding_item_id";
}  // namespace

void ItemData_VKT::Describe(Fields<ItemData_VKT>& fields) {
    fields.Inherit<BaseData>();
    fields.Add("Prefab", &ItemData_VKT::Prefab).Required();
    fields.Add("Holdable", &ItemData_VKT::Holdable);
    fields.Add("InfinityQuantity", &ItemData_VKT::InfinityQuantity);
}

int ItemData_VKT::Quantity() const { return Prefs::GetInt(QuantityKey + ID); }
void ItemData_VKT::SetQuantity(int value) { Prefs::SetInt(QuantityKey + ID, value); }

// The event carries the count that was asked for, even when the total stops at the largest int.
void ItemData_VKT::Collect(int count) {
    SetQuantity(NumberExtension::SaturatingAdd(Quantity(), count));
    OnCollect.Raise(*this, count);
}

bool ItemData_VKT::Consume(int count) {
    // An infinite item is never used up: the quantity stays and no event is raised.
    if (InfinityQuantity) return true;
    if (Quantity() < count) return false;
    SetQuantity(Quantity() - count);
    // Carries what is left, not what was taken: consuming 1 of 3 reports 2.
    OnConsume.Raise(*this, Quantity());
    return true;
}

std::string ListItemData_VKT::HoldingID() const { return Prefs::GetString(HoldingKey); }
void ListItemData_VKT::SetHoldingID(const std::string& id) { Prefs::SetString(HoldingKey, id); }

// Filters a copy, so Datas keeps its full contents and the result keeps the list's order.
std::vector<Ref<ItemData_VKT>> ListItemData_VKT::OwnedItems() const {
    auto items = Datas;
    std::erase_if(items, [](const ItemData_VKT* item) { return item->Quantity() <= 0; });
    return items;
}

bool ListItemData_VKT::Owned(const ItemData_VKT& item) const { return Has(item.ID) && item.Quantity() > 0; }

ItemData_VKT* ListItemData_VKT::GetOwnedItem() const {
    const auto owned = OwnedItems();
    return owned.empty() ? nullptr : owned.front().Get();
}

void ObstacleData_VKT::Describe(Fields<ObstacleData_VKT>& fields) {
    fields.Inherit<ListBaseData>();
    fields.Check("Datas", "names an item twice", [](const ObstacleData_VKT& self) {
        // Compares the addresses of the list's slots, not the records. In a list of key, rope,
        // key, the third slot looks up index 0, whose address differs, and the check fails.
        // Duplicates cannot be allowed because the consumed flag is kept per item ID, so both
        // entries would share one flag.
        return std::ranges::all_of(self.Datas,
                                   [&self](const auto& item) { return &item == &self.Datas[self.GetIndex(*item)]; });
    });
}

bool ObstacleData_VKT::IsConsumed(const std::string& itemID) const { return GetBool(GetConsumeKey(itemID), false); }

std::vector<Ref<ItemData_VKT>> ObstacleData_VKT::NeededItems() const {
    auto items = Datas;
    std::erase_if(items, [this](const ItemData_VKT* item) { return IsConsumed(item->ID); });
    return items;
}

// Uses up one unit of the item, then marks it as given through the overload below, which changes
// the flag alone.
void ObstacleData_VKT::Consume(ItemData_VKT& item) {
    item.Consume(1);
    Consume(item.ID);
}

void ObstacleData_VKT::Consume(const std::string& itemID) { SetBool(GetConsumeKey(itemID), true); }

// Makes every item needed again but gives none back; quantities belong to the items' own records.
void ObstacleData_VKT::ResetData() {
    for (const auto& item : Datas) SetBool(GetConsumeKey(item->ID), false);
}
