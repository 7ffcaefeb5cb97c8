/*
 * Stores counted resources in the preferences and refills limited ones from the time that has
 * passed. Changes through SetQuantity and TryConsume raise an event, while a refill writes
 * silently. The refill works from a saved start time, which a consumption from full sets and each
 * refill moves forward. Costs and rewards are lists of lines applied one after another.
 */
#include "data/records/inventory_data.h"

#include "engine/content/fields.h"
#include "engine/platform/prefs.h"

namespace {
constexpr char CountdownKey[] = "TIME_START_COUNT_DOWN_KEY";
}

void InventoryData::Describe(Fields<InventoryData>& fields) {
    fields.Inherit<BaseData>();
    fields.Add("defaultQuantity", &InventoryData::defaultQuantity).AtLeast(0);
}

// The default from content counts until a quantity has been saved for this ID.
int InventoryData::Quantity() const { return Prefs::GetInt(INVENTORY_QUANTITIES + ID, defaultQuantity); }
void InventoryData::StoreQuantity(int value) { Prefs::SetInt(INVENTORY_QUANTITIES + ID, value); }

void InventoryData::SetQuantity(int value) {
    StoreQuantity(value);
    OnChangeQuantity.Raise(*this, true);
}

bool InventoryData::TryConsume(int count) {
    const int before = Quantity();
    if (before < count) return false;
    // Saved before the hook and the event, so both see the reduced quantity; the hook gets the old
    // one to tell whether the inventory was full.
    StoreQuantity(before - count);
    OnComsume(before);
    OnChangeQuantity.Raise(*this, false);
    return true;
}

void LimitedInventory::Describe(Fields<LimitedInventory>& fields) {
    fields.Inherit<InventoryData>();
    fields.Add("MaxQuantity", &LimitedInventory::MaxQuantity).AtLeast(0);
    // Must be above zero because Refill divides by it.
    fields.Add("TimeRefill", &LimitedInventory::TimeRefill).Required().Positive();
}

DateTime LimitedInventory::TimeStartCountDownHeart() const {
    // Falling back to now means that no time has passed, so a missing or unreadable start grants
    // nothing.
    return DateTime::FromIso8601(Prefs::GetString(CountdownKey + ID)).value_or(DateTime::Now());
}

void LimitedInventory::SetTimeStartCountDownHeart(DateTime value) {
    value.ticks -= value.ticks % DateTime::TicksPerSecond;
    Prefs::SetString(CountdownKey + ID, value.ToIso8601());
}

// With TimeRefill 600, a quantity of 2 out of 5 and a start 1500 seconds ago, 2 units are due: the
// quantity becomes 4, the start moves on by 1200 seconds and the answer is 300.
int LimitedInventory::Refill() {
    if (IsFull()) return 0;
    // In universal time, so that a change to or from summer time neither gives nor takes an hour.
    const DateTime start = TimeStartCountDownHeart().ToUtc();
    // A start in the future, as after the clock is set back, counts as no time passed.
    const auto elapsed = static_cast<int64_t>(std::max(0.0, DateTime::UtcNow().SecondsSince(start)));
    const int64_t units = elapsed / TimeRefill;

    // Added and capped in 64 bits before narrowing, so a very long absence cannot overflow the
    // int.
    StoreQuantity(static_cast<int>(std::min<int64_t>(Quantity() + units, MaxQuantity)));
    // Moves on by whole units only; the seconds left over still count towards the next unit.
    SetTimeStartCountDownHeart(start.AddSeconds(static_cast<double>(units * TimeRefill)).ToLocal());
    return TimeRefill - static_cast<int>(elapsed % TimeRefill);
}

void LimitedInventory::OnComsume(int quantityBefore) {
    // Only a consumption from full starts the countdown. Restarting it below full would throw away
    // the time already waited for the next unit.
    if (quantityBefore >= MaxQuantity) SetTimeStartCountDownHeart(DateTime::Now());
}

void ListTemporaryInventory::Describe(Fields<ListTemporaryInventory>& fields) {
    fields.Add("Temporaries", &ListTemporaryInventory::Temporaries);
}

void ListTemporaryInventory::AddQuantity() const {
    for (const TemporaryInventory& line : Temporaries) line.AddQuantity();
}

void ListTemporaryInventory::SubtractQuantity() const {
    for (const TemporaryInventory& line : Temporaries) line.SubtractQuantity();
}

InventoryData* ListTemporaryInventory::GetNotEnoughInventory() const {
    const auto lacking = std::ranges::find_if_not(Temporaries, &TemporaryInventory::HasEnoughQuantity);
    // Null means that no line is lacking, which is also the answer for an empty list.
    return lacking == Temporaries.end() ? nullptr : lacking->Data.Get();
}
