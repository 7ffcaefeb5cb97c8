#include "world/objects/items/item_storage.h"

#include "data/data_manager.h"
#include "data/records/game_configs.h"
#include "data/records/item_data.h"
#include "data/records/sound_configs.h"
#include "engine/content/fields.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/list_extension.h"
#include "framework/core/vibrator.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/items/item.h"
#include "world/objects/items/moving_transform.h"

using namespace LumoExtension;

namespace {

Vector3 StackPosition(const Item_VKT& item, float height) {
    return {item.backPackConfig.Position.x, height, item.backPackConfig.Position.z};
}

}  // namespace

void ItemStorage_VKT::Describe(Fields<ItemStorage_VKT>& fields) { fields.Add("slot", &ItemStorage_VKT::slot); }

void ItemStorage_VKT::SetNewSlot(SceneObject* value) {
    slot = value;
    UpdateSlot();
}

void ItemHolder_VKT::Hold(Item_VKT* item) {
    if (!item) return;
    ClearItems();
    holdingItem = item;
    UpdateSlot();
    DataManagerC_VKT::Ins()->Items->SetHoldingID(item->Data->ID);
    OnChangeHoldingItem.Raise();
}

void ItemHolder_VKT::ClearItems() {
    if (!holdingItem) return;
    holdingItem->Recycle();
    DataManagerC_VKT::Ins()->Items->SetHoldingID("");
    Pop();
}

Item_VKT* ItemHolder_VKT::Pop() {
    Item_VKT* item = std::exchange(holdingItem, nullptr);
    OnChangeHoldingItem.Raise();
    return item;
}

void ItemHolder_VKT::Consume() {
    if (!holdingItem) return;
    ItemData_VKT& data = *holdingItem->Data;
    data.Consume(1);
    if (data.Quantity() <= 0) ClearItems();
}

void ItemHolder_VKT::UpdateSlot() {
    if (holdingItem) holdingItem->BeHold(Slot());
}

void BackPack_VKT::Describe(Fields<BackPack_VKT>& fields) {
    fields.Inherit<ItemStorage_VKT>();
    fields.Add("distance", &BackPack_VKT::distance).AtLeast(0);
}

void BackPack_VKT::Collect(Item_VKT& item) {
    Vibrator::SoftVibrate();
    Audio::AudioManager::Ins()->PlaySFX(GameplayManager_VKT::Ins()->Configs().Audio->Collect);
    OnCollectItem.Raise();
    item.Object().SetParent(&Slot());
    item.Object().SetLocalScale(item.backPackConfig.Scale);
    item.Mover->LocalJump(StackPosition(item, CollectPosition().y), 0.4f, 20);
    item.Mover->LocalRotate(item.backPackConfig.Angle, 0.3f);
    collectedItems.push_back(&item);
}

void BackPack_VKT::Collect(std::vector<Ref<Item_VKT>> items) {
    collectedItems = std::move(items);
    UpdateSlot();
}

void BackPack_VKT::AddItem(Item_VKT& item) {
    collectedItems.push_back(&item);
    UpdateSlot();
}

Item_VKT* BackPack_VKT::TryPop(std::string_view id) {
    Item_VKT* found =
        ListExtension::Remove(collectedItems, [id](const Item_VKT* item) { return item->Data->HasSameID(id); });
    if (found) Reorder(false);
    return found;
}

Item_VKT* BackPack_VKT::PopLast() { return ListExtension::PopLastElement(collectedItems); }

void BackPack_VKT::Delete(std::string_view id) {
    if (Item_VKT* item = TryPop(id)) item->Recycle();
}

void BackPack_VKT::ClearItems() { PoolExtension::Recyle(collectedItems); }

void BackPack_VKT::Reorder(bool resetRotation) {
    for (size_t i = 0; i < collectedItems.size(); ++i) {
        Item_VKT& item = *collectedItems[i];
        if (resetRotation) item.SetConfig(item.backPackConfig);
        item.Mover->SetLocalPosition(StackPosition(item, distance * i));
    }
}

void BackPack_VKT::UpdateSlot() {
    for (const Ref<Item_VKT>& item : collectedItems) item->Object().SetParent(&Slot());
    Reorder(true);
}
