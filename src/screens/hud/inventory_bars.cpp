/*
 * Shows inventory counts and keeps them current through the shared change event. The plain bar can
 * also play a grant as flying icons, and refreshes its number when they are done. The refilling
 * bar works in a cycle: it adds the units that are due, shows the result and starts a timer for
 * the next unit, whose end begins the cycle again until the inventory is full.
 */
#include "screens/hud/inventory_bars.h"

#include "data/records/inventory_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/gui/point_bar.h"
#include "framework/gui/timer.h"

namespace {
constexpr int IconsPerGrant = 5;
}

void InventoryBar::Describe(Fields<InventoryBar>& fields) {
    fields.Add("data", &InventoryBar::data).Required();
    fields.Add("quantityText", &InventoryBar::quantityText).Required();
    fields.Add("getPointBar", &InventoryBar::getPointBar).Required();
    fields.Add("getSound", &InventoryBar::getSound);
}

void InventoryBar::OnStart() {
    UpdateQuantities();
    // The event is shared by all inventories, so changes to others are filtered out by ID.
    InventoryData::OnChangeQuantity.Subscribe(this, [this](const InventoryData& changed, bool) {
        if (changed.HasSameID(*data)) UpdateQuantities();
    });
}

void InventoryBar::UpdateQuantities() { quantityText->SetText(std::to_string(data->Quantity())); }

void InventoryBar::Get(Vector3 position, int /*quantities*/, Callback complete) {
    // The caller's callback runs before the refresh, so a quantity that it changes is already in
    // the number shown.
    const auto finish = [this, complete] {
        LumoExtension::Audio::AudioManager::Ins()->PlaySFX(getSound);
        Invoke(complete);
        UpdateQuantities();
    };
    // `complete` is called from inside `finish`, so it too depends on this bar still being alive
    // when the icons are done.
    getPointBar->Get(IconsPerGrant, position, {}, WhileAlive(this, finish));
}

void LimitedInventoryBar::Describe(Fields<LimitedInventoryBar>& fields) {
    fields.Add("inventoryData", &LimitedInventoryBar::inventoryData).Required();
    fields.Add("getButton", &LimitedInventoryBar::getButton).Required();
    fields.Add("spawnPos", &LimitedInventoryBar::spawnPos);
    fields.Add("quantityText", &LimitedInventoryBar::quantityText).Required();
    fields.Add("plusIcon", &LimitedInventoryBar::plusIcon).Required();
    fields.Add("getPointBar", &LimitedInventoryBar::getPointBar);
    fields.Add("HeartTimer", &LimitedInventoryBar::HeartTimer).Required();
}

void LimitedInventoryBar::OnStart() {
    CalculateHeart();
    InventoryData::OnChangeQuantity.Subscribe(this, [this](const InventoryData& changed, bool) {
        if (!changed.HasSameID(*inventoryData)) return;
        Log::Info("Calculate heart");
        CalculateHeart();
    });
}

void LimitedInventoryBar::OnFocus(bool focused) {
    // Units may have fallen due while the focus was away, so the count and the timer are worked
    // out again on return.
    if (focused) CalculateHeart();
}

void LimitedInventoryBar::CalculateHeart() {
    // Must come first: it can change the quantity, on which the full check and the text below
    // depend.
    const int secondsToNext = inventoryData->Refill();
    const bool isFull = inventoryData->IsFull();
    // A full inventory has nothing to wait for or to get, so the icon, the timer and the button go
    // off together.
    plusIcon->SetActive(!isFull);
    HeartTimer->Object().SetActive(!isFull);
    getButton->SetInteractable(!isFull);
    quantityText->Object().SetActive(true);
    quantityText->SetText(fmt::format("{0}/{1}", inventoryData->Quantity(), inventoryData->MaxQuantity));
    // Each end of the timer comes back here, which starts the wait for the next unit. The chain
    // stops once the inventory is full, and a later change event starts it again.
    if (!isFull) HeartTimer->CountDown(secondsToNext, WhileAlive(this, [this] { CalculateHeart(); }));
}
