/*
 * Checks refilling and paying for stored quantities across simulated restarts. ComeBackAfter moves
 * the device's launch time and relaunches, so elapsed time comes from the calendar and not from
 * played frames. Hearts are looked up anew by each call, as a relaunch lies between uses.
 */
#include "data/records/inventory_data.h"
#include "engine/platform/prefs.h"
#include "support/stage.h"

namespace {

class Inventories : public Stage {
protected:
    Inventories() {
        WriteContent("T.yaml", R"(
entries:
  Hearts: {record: LimitedInventory, ID: hearts, defaultQuantity: 5, MaxQuantity: 5, TimeRefill: 600}
  Gems: {record: InventoryData, ID: gems, defaultQuantity: 1}
)");
        Relaunch();
    }

    static LimitedInventory& Hearts() { return *Resources::Load<LimitedInventory>("T/Hearts"); }

    void ComeBackAfter(double seconds) {
        device.launchTime = device.launchTime.AddSeconds(seconds);
        Relaunch();
    }
};

TEST_F(Inventories, RefillByTheCalendarFromTheFirstConsumption) {
    const struct {
        int away, quantity, untilNext;
    } cases[] = {{0, 2, 600}, {1300, 4, 500}, {10000, 5, 200}, {-5000, 2, 600}};
    for (const auto& [away, quantity, untilNext] : cases) {
        SCOPED_TRACE(away);
        Hearts().SetQuantity(5);
        ComeBackAfter(3600);
        ASSERT_TRUE(Hearts().TryConsume(2));
        ComeBackAfter(away);
        ASSERT_TRUE(Hearts().TryConsume(1));
        EXPECT_EQ(Hearts().Refill(), untilNext);
        EXPECT_EQ(Prefs::GetInt("INVENTORY_QUANTITIEShearts"), quantity);
    }
}

TEST_F(Inventories, AStartTimeThatDoesNotReadCountsAsNow) {
    Hearts().TryConsume(5);
    Prefs::SetString("TIME_START_COUNT_DOWN_KEYhearts", "01.02.2003 04:05:06");
    EXPECT_EQ(Hearts().Refill(), 600);
    ComeBackAfter(610);
    EXPECT_EQ(Hearts().Refill(), 590);
    EXPECT_EQ(Hearts().Quantity(), 1);
}

TEST_F(Inventories, ACostPassesOverTheLinesThatCannotBePaid) {
    InventoryData* gems = Resources::Load<InventoryData>("T/Gems");
    const ListTemporaryInventory cost{{{{gems, 2}}, {{&Hearts(), 5}}}};
    EXPECT_EQ(cost.GetNotEnoughInventory(), gems);
    // Only hearts are taken: the one gem cannot cover its line of 2.
    cost.SubtractQuantity();
    EXPECT_EQ(gems->Quantity(), 1);
    EXPECT_EQ(Hearts().Quantity(), 0);
    cost.AddQuantity();
    EXPECT_TRUE(cost.HasEnoughQuantities());
}

}  // namespace
