/*
 * Follows items from pickup to use: keys, chests, bombs, tools and food for a monster, mostly with
 * an opening at z = 16 that has to be won. The fixture's helpers run the player into an action,
 * count what is carried and try the passage. Many tests call Reboot halfway, so what was picked
 * up, opened or used must survive a relaunch without being granted or taken twice.
 */
#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "data/records/shop_data.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/character/character_graphic.h"
#include "screens/popups/save_game_gui.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_storage.h"
#include "world/objects/items/storage_manager.h"

namespace {

// The food lies on the line x = 0, so the one run to z = 8 that these tests start with gathers all
// three items.
constexpr char MonsterRoom[] = R"(
- {use: Kit/Things/Item, item: Apple, id: apple, at: [0, 0, 3]}
- {use: Kit/Things/Item, item: Donut, id: donut, at: [0, 0, 5]}
- {use: Kit/Things/Item, item: Carrot, id: carrot, at: [0, 0, 7]}
- {use: Kit/Things/MonsterGate, at: [0, 0, 16]})";

class ItemChains : public Playground {
protected:
    static ItemData_VKT& Item(const std::string& id) { return *DataManagerC_VKT::Ins()->Items->GetData(id); }
    // The flag adds 0 or 1 for the item in hand to the number of backpack entries. Entries are
    // counted, not quantities: two keys make 1.
    static size_t Carried() {
        return player().Storage().Holder().IsHoldingItem() + player().Storage().Backpack().Items().size();
    }
    /// Runs at the point until the player begins an action.
    void RunIntoAction(Vector3 point) {
        // The direction is worked out afresh from the current position at each poll. The thumbs
        // are lifted before the assertion, because a failed ASSERT returns at once and would skip
        // the release.
        Thumbs thumbs;
        const bool acts = PlayUntil([&] {
            thumbs.Steer(Math::Normalized(Math::Flat(point - Position())));
            return !player().CanAction();
        });
        thumbs.Lift();
        ASSERT_TRUE(acts);
    }
    /// Through the opening that the tests put at z = 16.
    bool CanPass() { return RunTo({0, 0, 12}) && RunTo({0, 0, 19}, 3); }
};

TEST_F(ItemChains, AKeyOpensADoorOnceAndAwayFromThePlayer) {
    Boot(R"(
- {use: Kit/Things/Item, item: Key, id: key, at: [4, 0, 4]}
- {use: Kit/Things/Item, item: Key, id: spare, at: [4, 0, 7]}
- {use: Kit/Things/Door, id: door, at: [0, 0, 16]})");
    EXPECT_FALSE(CanPass());
    ASSERT_TRUE(RunTo({4, 0, 7}) && RunTo({4, 0, 4}));
    EXPECT_EQ(Carried(), 1);
    Reboot();
    // Passes the key's old place again after the relaunch; a quantity of 2 shows that both keys
    // were kept and neither was given anew.
    ASSERT_TRUE(RunTo({4, 0, 4}));
    EXPECT_EQ(Item("key").Quantity(), 2);
    EXPECT_TRUE(CanPass());
    // The player comes from smaller z, so a leaf well beyond the door's 16 has swung away from it.
    EXPECT_GT(Find("Leaf").Position().z, 17);
    Reboot();
    EXPECT_TRUE(CanPass() && RunTo({0.8f, 0, 17.5f}));
    EXPECT_EQ(Item("key").Quantity(), 1) << "an open door takes no key";
    EXPECT_EQ(Carried(), 1);
}

TEST_F(ItemChains, AChestKeepsItsItemUntilItIsTakenEvenOverARelaunch) {
    Boot("- {use: Kit/Things/ItemChest, item: Bomb, id: chest, at: [0, 0, 5]}");
    RunIntoAction({0, 0, 5});
    ASSERT_TRUE(PlayUntil([this] { return !Get<Collider>("ItemChest").Enabled(); }));
    // The chest is open but the bomb not yet handed over, so the relaunch must not lose it. The
    // second launch passes the same place and must not gain another.
    EXPECT_EQ(Item("bomb").Quantity(), 0);
    for (int launch = 0; launch < 2; ++launch) {
        Reboot();
        EXPECT_FALSE(Get<Collider>("ItemChest").Enabled());
        RunTo({0, 0, 5}, 3);
        EXPECT_EQ(Item("bomb").Quantity(), 1);
        EXPECT_EQ(Carried(), 1);
    }
}

TEST_F(ItemChains, AChestHandsOverItsItemOnceItIsOpen) {
    Boot("- {use: Kit/Things/ItemChest, item: Key, id: chest, at: [0, 0, 5]}");
    RunTo({0, 0, 5}, 4);
    EXPECT_TRUE(player().Storage().HasItem(Item("key")));
}

TEST_F(ItemChains, ChestsPayOrBlowUpOnlyOnceTheyAreOpen) {
    Boot(R"(
- {use: Kit/Things/CoinChest, at: [0, 0, 6], coins: 1, value: 7}
- {use: Kit/Things/BombChest, at: [6, 0, 6]})");
    const int coins = DataManagerC_VKT::Ins()->Coin_VKT();
    RunIntoAction({0, 0, 6});
    EXPECT_EQ(DataManagerC_VKT::Ins()->Coin_VKT(), coins);
    Play(2);
    ASSERT_TRUE(RunTo({0, 0, 3}) && RunTo({6, 0, 3}));
    EXPECT_EQ(DataManagerC_VKT::Ins()->Coin_VKT(), coins + 7);

    RunIntoAction({6, 0, 6});
    Play(2);
    ASSERT_TRUE(player().IsAlive());
    RunTo({6, 0, 6}, 2);
    EXPECT_TRUE(AwaitScreen<SkipGUI_VKT>());
}

TEST_F(ItemChains, AButtonOpensAGateAndABridgeForAWhileAndCanBePressedAgain) {
    Boot(R"(
- {use: Kit/Things/Button, at: [3, 0, 10], opens: [Gate, Bridge], closes: true, seconds: 3}
- {use: Kit/Things/Bridge, at: [10, 1, 0]}
- {use: Kit/Things/Gate, at: [0, 0, 16]})");
    for (int press = 0; press < 2; ++press) {
        Place({0, 0, 10});
        EXPECT_FALSE(CanPass());
        RunIntoAction({3, 0, 10});
        EXPECT_TRUE(CanPass());
        EXPECT_EQ(Find("Span").LocalScale(), Vector3{1});
        // Lets the button's 3 seconds run out, since the next round starts by expecting a closed
        // gate.
        Play(3);
    }
}

class BombChain : public ItemChains {
protected:
    // The way to the wall leads over the bomb at z = 4. A relaunch cuts the first action short,
    // and the second must still find the bomb to use. Each test then starts with the bomb spent; a
    // failed ASSERT here keeps its body from running.
    void SetUp() override {
        Boot(R"(
- {use: Kit/Things/Item, item: Bomb, id: bomb, at: [0, 0, 4]}
- {use: Kit/Things/BombWall, id: wall, at: [0, 0, 16]})");
        RunIntoAction({0, 0, 16});
        Reboot();
        RunIntoAction({0, 0, 16});
        ASSERT_TRUE(PlayUntil([] { return Item("bomb").Quantity() == 0; }, 2));
        EXPECT_EQ(Carried(), 0);
    }
};

TEST_F(BombChain, WhoGetsClearFindsTheWallGone) {
    ASSERT_TRUE(RunTo({0, 0, 10}));
    EXPECT_TRUE(Find("Plug").ActiveSelf());
    Play(4);
    EXPECT_TRUE(CanPass());
}

TEST_F(BombChain, WhoStaysDiesAndMayBeRevived) { EXPECT_TRUE(AwaitScreen<ReviveGUI_VKT>(7)); }

TEST_F(BombChain, ARelaunchWhileTheFuseBurnsFindsTheWallGoneAndTakesNoSecondBomb) {
    // A spare bomb that the wall could wrongly take: the quantity must still be 1 after the
    // passage.
    Item("bomb").Collect(1);
    Reboot();
    EXPECT_TRUE(CanPass());
    EXPECT_EQ(Item("bomb").Quantity(), 1);
}

TEST_F(ItemChains, AWallIsWornDownWithARelaunchAfterEachBlow) {
    Boot(R"(
- {use: Kit/Things/Item, item: Cog, id: cog, at: [-4, 0, 4]}
- {use: Kit/Things/Item, item: Hammer, id: hammer, at: [4, 0, 4]}
- {use: Kit/Things/Item, item: Wrench, id: wrench, at: [8, 0, 4]}
- {use: Kit/Things/WornWall, at: [0, 0, 16]})");
    // Each x is where one tool lies, and look names the object that must be showing after its
    // blow, both before and after the relaunch.
    for (const auto& [x, look] : {std::pair{-4, "Cracked"}, {4, "Crumbling"}, {8, "Gone"}}) {
        EXPECT_FALSE(CanPass());
        ASSERT_TRUE(RunTo({x, 0, 4}));
        RunIntoAction({0, 0, 16});
        Play(1.5f);
        EXPECT_TRUE(Find(look).ActiveSelf()) << look;
        EXPECT_EQ(Carried(), 0);
        Reboot();
        EXPECT_TRUE(Find(look).ActiveSelf()) << look;
    }
    EXPECT_TRUE(CanPass());
}

TEST_F(ItemChains, TheFedMonsterGrowsBreaksItsDoorAndRestsThereAfterARelaunchToo) {
    Boot(MonsterRoom);
    ASSERT_TRUE(RunTo({0, 0, 8}));
    RunIntoAction({3, 0, 11});
    // Waits until one item is gone and the action is over, so the relaunch falls between two
    // gifts.
    ASSERT_TRUE(PlayUntil([] { return Carried() == 2 && player().CanAction(); }));
    Reboot();
    EXPECT_EQ(Carried(), 2);
    RunIntoAction({3, 0, 11});
    ASSERT_TRUE(PlayUntil([this] { return !Find("Barricade").ActiveSelf(); }, 12));
    Play(3);
    // The first round checks the state as it came about, the second as it was restored.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THAT(Find("Monster").Position(), IsNear(Find("Rest").Position(), 0.01));
        EXPECT_NEAR(Find("Beast").LocalScale().y, 1.36, 0.001);
        EXPECT_TRUE(CanPass());
        Reboot();
    }
}

TEST_F(ItemChains, APauseDuringTheMonstersSwingDoesNotSaveTheDoor) {
    Boot(MonsterRoom);
    ASSERT_TRUE(RunTo({0, 0, 8}));
    RunIntoAction({3, 0, 11});
    // Time stops once the monster stands exactly at its approach point. The barricade must still
    // fall after time resumes.
    ASSERT_TRUE(PlayUntil([this] { return Find("Monster").Position() == Find("Approach").Position(); }, 15));
    Time::SetScale(0);
    Play(2);
    Time::SetScale(1);
    Play(2);
    EXPECT_FALSE(Find("Barricade").ActiveSelf());
}

TEST_F(ItemChains, GivingThatIsCutShortTakesNoItemAndCanBeDoneAgain) {
    Boot(MonsterRoom);
    ASSERT_TRUE(RunTo({0, 0, 8}));
    RunIntoAction({3, 0, 11});
    // Changing the model in mid-action cuts the giving short, with all 3 items kept. Nothing
    // steers the player after that, yet the apple must be taken within 2 seconds.
    player().Graphic().ChangeModel(static_cast<SkinData_VKT&>(*DataManagerC_VKT::Ins()->ShopSkins->Datas[1]));
    EXPECT_EQ(Carried(), 3);

    EXPECT_TRUE(PlayUntil([] { return Item("apple").Quantity() == 0; }, 2));
    EXPECT_EQ(Carried(), 2);
}

TEST_F(ItemChains, AnItemOnItsWayIntoTheMonsterComesBackWhenTheWorldGoes) {
    Boot(MonsterRoom);
    ASSERT_TRUE(RunTo({0, 0, 8}));
    RunIntoAction({3, 0, 11});
    // The world changes 0.1 seconds into the action. The count drops to 2 while the apple is on
    // its way and must be back at 3 two seconds later.
    Play(0.1f);
    GameplayManager_VKT::Ins()->Go(DataManagerC_VKT::Ins()->Worlds->Datas[1]->GetStage(0));
    ASSERT_TRUE(PlayUntil([] { return Carried() == 2; }, 1));
    Play(2);
    EXPECT_EQ(Item("apple").Quantity(), 1);
    EXPECT_EQ(Carried(), 3);
}

}  // namespace
