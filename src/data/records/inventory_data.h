#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/platform/date_time.h"
#include "framework/core/base_data.h"
#include "framework/core/number_extension.h"

/// A counted resource.
class InventoryData : public BaseData {
public:
    static constexpr char INVENTORY_QUANTITIES[] = "INVENTORY_QUANTITIES";

    static void Describe(Fields<InventoryData>& fields);

    int Quantity() const;
    /// The only change that is not announced.
    void StoreQuantity(int value);
    void AddQuantity(int count) { SetQuantity(NumberExtension::SaturatingAdd(Quantity(), count)); }
    /// Announced as an addition, even when it is less.
    void SetQuantity(int value);
    /// False, and nothing changes, when there is too little.
    bool TryConsume(int count);

    /// The flag is false for a consumption.
    static inline Event<InventoryData&, bool> OnChangeQuantity;

protected:
    virtual void OnComsume(int /*quantityBefore*/) {}

private:
    int defaultQuantity = 0;
};

/// An inventory that fills up again by the calendar, also while the game is not running.
class LimitedInventory : public InventoryData {
public:
    static void Describe(Fields<LimitedInventory>& fields);

    bool IsFull() const { return Quantity() >= MaxQuantity; }
    /// Kept in whole seconds. Now, when nothing readable is stored.
    DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(DateTime value);
    /// Adds the units that are due. Answers the seconds until the next one; 0 when it was full already.
    int Refill();

    int MaxQuantity = 0;
    int TimeRefill = 0;  ///< Seconds for each unit.

private:
    void OnComsume(int quantityBefore) override;
};

/// One line of a cost or a reward.
struct TemporaryInventory : QuantityData<InventoryData> {
    bool HasEnoughQuantity() const { return Data->Quantity() >= Quantity; }
    void AddQuantity() const { Data->AddQuantity(Quantity); }
    /// Does nothing without enough.
    void SubtractQuantity() const { Data->TryConsume(Quantity); }
};

struct ListTemporaryInventory {
    static void Describe(Fields<ListTemporaryInventory>& fields);

    bool HasEnoughQuantities() const { return GetNotEnoughInventory() == nullptr; }
    void AddQuantity() const;
    /// A line without enough is passed over; the others still apply.
    void SubtractQuantity() const;
    /// Of the first line without enough, or none.
    InventoryData* GetNotEnoughInventory() const;

    std::vector<TemporaryInventory> Temporaries;
};
