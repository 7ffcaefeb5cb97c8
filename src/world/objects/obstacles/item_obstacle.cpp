/*
 * Takes needed items from a player who stays in contact, one at a time, until the record lacks
 * nothing. A stay call that passes the guards starts the player's attack action, whose callback
 * sends the held item on a short jump to the consume point. On landing, the virtual Consume
 * updates the record and the icon, and derived kinds add their own effects there. needConsume and
 * consuming hold back the next round.
 */
#include "world/objects/obstacles/item_obstacle.h"

#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "player/player.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_icon.h"
#include "world/objects/items/moving_transform.h"
#include "world/objects/items/storage_manager.h"

namespace {
constexpr float JumpTime = 0.3f;
constexpr float JumpPower = 2;
}  // namespace

void CollectItemObstacle_VKT::Describe(Fields<CollectItemObstacle_VKT>& fields) {
    fields.Add("data", &CollectItemObstacle_VKT::data).Required();
    fields.Add("iconParent", &CollectItemObstacle_VKT::iconParent).Required();
    fields.Add("iconSlots", &CollectItemObstacle_VKT::iconSlots);
    fields.Add("iconPrefab", &CollectItemObstacle_VKT::iconPrefab).Required();
    fields.Add("consumePoint", &CollectItemObstacle_VKT::consumePoint).Required();
    fields.Check("iconSlots", "needs one for each item of the record", [](const CollectItemObstacle_VKT& self) {
        return !self.data || self.iconSlots.size() >= self.data->Datas.size();
    });
}

void CollectItemObstacle_VKT::Init() {
    needConsume = data->HasNeededItem();
    // A record that is already complete gets no icons at all. Consume indexes that list, so it
    // relies on OnPlayerStay turning players away while needConsume is false.
    if (!needConsume) return iconParent->SetActive(false);
    for (ItemData_VKT* item : data->Datas) {
        // The number of icons built so far picks the slot: the third item finds two icons and
        // takes slot 2.
        ItemIcon_VKT& icon = iconPrefab.Instantiate(iconSlots[icons.size()]);
        icon.Object().SetLocalPosition({});
        icon.SetData(*item);
        icon.ToggleCheck(data->IsConsumed(item->ID));
        icons.push_back(&icon);
    }
}

void CollectItemObstacle_VKT::OnPlayerStay(Player_VKT& player) {
    if (consuming || !needConsume || !Interactable() || !player.CanAction()) return;
    if (!player.Storage().HoldIfContain(data->NeededItems())) return;
    player.Action(ActionType::Attack, consumePoint,
                  WhileAlive(this, [this, giver = Ref{&player}] { TakeHeldItem(*giver); }));
}

void CollectItemObstacle_VKT::TakeHeldItem(Player_VKT& player) {
    const Ref<StorageManager_VKT> storage = &player.Storage();
    // The hand may have changed since the action began.
    if (!storage->HoldIfContain(data->NeededItems())) return;
    // Stay calls go on while the item is in the air, so this must be set before the jump and
    // cleared only after landing.
    consuming = true;
    Item_VKT* item = storage->PopHolding();
    item->Object().SetParent(&Object());
    item->Mover->Jump(consumePoint->Position(), JumpTime, JumpPower, [this, item, storage] {
        item->Recycle();
        Consume(*item->Data);
        consuming = false;
        storage->MatchOwnedItems();
        storage->HoldBackPackItem();
    });
}

void CollectItemObstacle_VKT::Consume(ItemData_VKT& item) {
    // The record is updated first, because HasNeededItem must already count this item.
    data->Consume(item);
    needConsume = data->HasNeededItem();
    icons[data->GetIndex(item)]->Check();
}
