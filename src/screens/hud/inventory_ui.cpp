/*
 * Mirrors the player's items as a row of pooled cells, one for each kind. A replay or restart
 * rebuilds the row from the owned items, while collecting and consuming touch only the cell
 * concerned. `items` is the list of cells on show, and lookups go through it, so a cell must leave
 * it when it goes back to the pool. Collecting also sends an icon flying to the cell, which
 * springs at the end.
 */
#include "screens/hud/inventory_ui.h"

#include "data/data_manager.h"
#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation/spring_animation.h"
#include "framework/gui/point_bar.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::PoolObjects;

namespace {
constexpr float IconPopSeconds = 0.5f;
}

void InventoryItemUI_VKT::Describe(Fields<InventoryItemUI_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("avatarImage", &InventoryItemUI_VKT::avatarImage).Required();
    fields.Add("quantityText", &InventoryItemUI_VKT::quantityText).Required();
    fields.Add("springAnim", &InventoryItemUI_VKT::springAnim).Required();
}

void InventoryItemUI_VKT::SetUp(ItemData_VKT& item) {
    // Has to be set before `Data` or `UpdateQuantity` is used, as both read through it. The number
    // is not filled in here, so whoever makes a cell calls `UpdateQuantity` next.
    data = &item;
    avatarImage->SetSprite(item.Avatar);
}

void InventoryItemUI_VKT::UpdateQuantity() { quantityText->SetText(std::to_string(data->Quantity())); }

void InventoryItemUI_VKT::Spring_VKT() { springAnim->Play(); }

void InventoryUI_VKT::Describe(Fields<InventoryUI_VKT>& fields) {
    fields.Add("itemParent", &InventoryUI_VKT::itemParent).Required();
    fields.Add("itemPrefab", &InventoryUI_VKT::itemPrefab).Required();
    fields.Add("iconPrefab", &InventoryUI_VKT::iconPrefab).Required();
    fields.Add("collectPoint", &InventoryUI_VKT::collectPoint).Required();
    fields.Add("timeCollect", &InventoryUI_VKT::timeCollect).AtLeast(0);
}

void InventoryUI_VKT::OnStart() {
    ItemData_VKT::OnCollect.Subscribe(this, &InventoryUI_VKT::OnCollect);
    ItemData_VKT::OnConsume.Subscribe(this, &InventoryUI_VKT::OnConsume);
    GameplayManager_VKT::OnReplay.Subscribe(this, &InventoryUI_VKT::Rebuild);
    GameplayManager_VKT::OnRestart.Subscribe(this, &InventoryUI_VKT::Rebuild);
    // The events report changes only, so items owned before the start are put in here.
    Rebuild();
}

void InventoryUI_VKT::Rebuild() {
    PoolExtension::Recyle(items);
    for (ItemData_VKT* item : DataManagerC_VKT::Ins()->Items->OwnedItems()) MakeCell(*item).UpdateQuantity();
}

InventoryItemUI_VKT* InventoryUI_VKT::FindCell(const ItemData_VKT& item) const {
    // Kinds are compared by ID, not by address.
    const auto cell = std::ranges::find_if(items, [&item](const auto& shown) { return shown->Data().HasSameID(item); });
    return cell == items.end() ? nullptr : cell->Get();
}

InventoryItemUI_VKT& InventoryUI_VKT::MakeCell(ItemData_VKT& item) {
    InventoryItemUI_VKT& cell = PoolObjects::Ins()->Spawn(itemPrefab, itemParent);
    // A cell from the pool may have kept another scale.
    cell.Object().SetLocalScale(Vector3(1));
    cell.SetUp(item);
    items.push_back(&cell);
    return cell;
}

void InventoryUI_VKT::OnCollect(ItemData_VKT& item, int /*added*/) {
    // Held as a `Ref` because the callback below uses it after the flight, when the cell may be
    // gone.
    Ref<InventoryItemUI_VKT> cell = FindCell(item);
    // The cell is made before the icon leaves, since the flight needs it as its target. Its number
    // goes up at once, not on landing.
    if (!cell) cell = &MakeCell(item);
    cell->UpdateQuantity();

    JumpIcon& icon = PoolObjects::Ins()->Spawn(iconPrefab, &Object());
    icon.SetIcon(item.Avatar, false);
    icon.Jump(collectPoint->Position(), cell->Object(), IconPopSeconds, timeCollect, [cell] {
        // In flight the item may be used up or the row rebuilt, which puts the cell back in the
        // pool; the spring is then left out.
        if (cell && !cell->IsInPool()) cell->Spring_VKT();
    });
}

void InventoryUI_VKT::OnConsume(const ItemData_VKT& item, int /*remaining*/) {
    InventoryItemUI_VKT* cell = FindCell(item);
    if (!cell) return;
    // The quantity is read from the item itself. Going from 2 to 1 just changes the number; going
    // from 1 to 0 removes the cell, and the next collect makes a new one at the end of the list.
    if (item.Quantity() != 0) {
        cell->UpdateQuantity();
    } else {
        // Removed from the list first, so that `FindCell` cannot return a cell that lies in the
        // pool.
        std::erase(items, cell);
        cell->Recycle();
    }
}
