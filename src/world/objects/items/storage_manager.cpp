#include "world/objects/items/storage_manager.h"

#include "data/data_manager.h"
#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "world/flow/world_loader.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_storage.h"

void StorageManager_VKT::Describe(Fields<StorageManager_VKT>& fields) {
    fields.Add("holder", &StorageManager_VKT::holder).Required();
    fields.Add("backpack", &StorageManager_VKT::backpack).Required();
}

void StorageManager_VKT::OnStart() {
    ItemData_VKT::OnConsume.Subscribe(this, &StorageManager_VKT::OnItemConsume);
    holder->OnChangeHoldingItem.Subscribe(this, [this] { OnChangeHolding.Raise(); });
    // An item that was on its way into something went with the old world, and a replayed world takes its items back.
    WorldLoaderC_VKT::OnLoadedNewWorlds.Subscribe(this, &StorageManager_VKT::MatchOwnedItems);
}

CarryType StorageManager_VKT::CarryingType() const {
    return holder->IsHoldingItem() ? holder->HoldingItem()->CarryType : CarryType::Normal;
}

bool StorageManager_VKT::HasItem(const ItemData_VKT& item) const {
    return holder->IsHoldingItem() && holder->HoldingItem()->Data->HasSameID(item);
}

void StorageManager_VKT::Init() {
    backpack->ClearItems();
    holder->ClearItems();
    MatchOwnedItems();
}

void StorageManager_VKT::MatchOwnedItems() {
    const ListItemData_VKT& items = *DataManagerC_VKT::Ins()->Items;
    for (const Ref<ItemData_VKT>& data : items.Datas) {
        const auto showsIt = [&data](const Item_VKT* item) { return item->Data->HasSameID(*data); };
        if (data->Quantity() <= 0) {
            Drop(*data);
        } else if (!HasItem(*data) && std::ranges::none_of(backpack->Items(), showsIt)) {
            Item_VKT& item = LumoExtension::PoolObjects::Ins()->Spawn(data->Prefab, &Object());
            const bool wasHeld = !holder->IsHoldingItem() && data->HasSameID(items.HoldingID());
            wasHeld ? holder->Hold(&item) : backpack->AddItem(item);
        }
    }
}

void StorageManager_VKT::Collect(Item_VKT& item) {
    Drop(*item.Data);
    if (item.Replace) StoreAllInBackpack();
    holder->IsHoldingItem() ? backpack->Collect(item) : holder->Hold(&item);
}

void StorageManager_VKT::OnItemConsume(const ItemData_VKT& item, int newQuantity) {
    if (newQuantity <= 0) Drop(item);
}

void StorageManager_VKT::Drop(const ItemData_VKT& item) {
    HasItem(item) ? holder->ClearItems() : backpack->Delete(item.ID);
}

void StorageManager_VKT::StoreAllInBackpack() {
    if (holder->IsHoldingItem()) backpack->AddItem(*holder->Pop());
}

bool StorageManager_VKT::HoldIfContain(const ItemData_VKT& item) {
    if (HasItem(item)) return true;
    Item_VKT* found = backpack->TryPop(item.ID);
    if (!found) return false;
    StoreAllInBackpack();
    holder->Hold(found);
    return true;
}

bool StorageManager_VKT::HoldIfContain(const std::vector<Ref<ItemData_VKT>>& items) {
    return std::ranges::any_of(items, [this](const ItemData_VKT* item) { return HoldIfContain(*item); });
}

void StorageManager_VKT::HoldBackPackItem() {
    if (!holder->IsHoldingItem()) holder->Hold(backpack->PopLast());
}

Item_VKT* StorageManager_VKT::PopHolding() { return holder->Pop(); }

void StorageManager_VKT::ConsumeHoldingItem() { holder->Consume(); }

void StorageManager_VKT::Attack(Boss_VKT& boss) {
    if (holder->IsHoldingItem()) holder->HoldingItem()->Attack(boss);
}

void StorageManager_VKT::SetNewSlot(SceneObject* handSlot, SceneObject* backPackSlot) {
    holder->SetNewSlot(handSlot);
    backpack->SetNewSlot(backPackSlot);
}
