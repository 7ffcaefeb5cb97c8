#include "world/objects/items/item_creator.h"

#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "player/player.h"
#include "world/objects/items/item.h"

void ChestItem_VKT::Describe(Fields<ChestItem_VKT>& fields) {
    fields.Add("autoActivate", &ChestItem_VKT::autoActivate);
    fields.Operation("Activate", &ChestItem_VKT::Activate);
}

void ItemCreator_VKT::Describe(Fields<ItemCreator_VKT>& fields) {
    fields.Inherit<ChestItem_VKT>();
    fields.Add("itemParent", &ItemCreator_VKT::itemParent);
    fields.Add("lockData", &ItemCreator_VKT::lockData).Required();
    fields.Add("itemData", &ItemCreator_VKT::itemData).Required();
    fields.Add("guide", &ItemCreator_VKT::guide);
    fields.Add("needCollectAction", &ItemCreator_VKT::needCollectAction);
    fields.Operation("ToggleGuide", &ItemCreator_VKT::ToggleGuide);
}

void ItemCreator_VKT::OnStart() {
    ChestItem_VKT::OnStart();
    isCollected = lockData->IsUnlocked();
    ToggleGuide(!isCollected);
    if (isCollected) return;
    SceneObject& parent = itemParent ? *itemParent : Object();
    createdItem = &LumoExtension::PoolObjects::Ins()->Spawn(itemData->Prefab, &parent);
    createdItem->Free(parent);
}

void ItemCreator_VKT::OnPlayerStay(Player_VKT& player) {
    if (!isActivated || isCollected || !createdItem) return;
    if (needCollectAction) return player.PickUp(*createdItem, &Object(), WhileAlive(this, [this] { OnCollected(); }));
    player.Collect(*createdItem);
    OnCollected();
}

void ItemCreator_VKT::OnCollected() {
    isCollected = true;
    lockData->Unlock();
    ToggleGuide(false);
}

void ItemCreator_VKT::ToggleGuide(bool value) {
    if (guide) guide->SetActive(value);
}
