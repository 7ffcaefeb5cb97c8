/*
 * Checks the small displays and buttons of the HUD against the game state behind them: boosters,
 * level locks, cooldowns, health, coins, items and the boss bar. Most tests change that state
 * through its manager or a static event, let some time pass and read the widget's words or fill.
 * Many widgets move towards their value, so a check right after a change and one a few seconds
 * later expect different things. SpareWidgets adds widgets from a separate prefab, and the last
 * test builds a bar in a bare scene.
 */
#include "data/records/inventory_data.h"
#include "data/records/item_data.h"
#include "engine/content/resources.h"
#include "engine/render/flat_renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/gui/point_bar.h"
#include "player/player_health.h"
#include "screens/hud/booster_widgets.h"
#include "screens/hud/boss_hp_bar.h"
#include "screens/hud/canvas_effect.h"
#include "screens/hud/coin_widgets.h"
#include "screens/hud/countdowns.h"
#include "screens/hud/counters.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/inventory_bars.h"
#include "screens/hud/inventory_ui.h"
#include "screens/hud/level_widgets.h"
#include "screens/hud/play_gui.h"
#include "screens/hud/player_health_bars.h"
#include "support/screen_stage.h"
#include "world/enemies/boss.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/level_manager.h"
#include "world/objects/zones/smoke_zone.h"

namespace {

using testing::IsEmpty;

class HudWidgets : public ScreenStage {
protected:
    HudWidgets() { Boot(); }

    // The widget needs a child named Fill with an Image, since neither lookup is checked.
    template <class T>
    float FillOf() {
        return First<T>().Object().Find("Fill")->template Get<Image>()->FillAmount();
    }
};

TEST_F(HudWidgets, ABoosterIsPaidForOnceAndCountsDown) {
    // Enough for exactly two boosters at 30, so a second payment for the first one would show.
    Data().SetCoin_VKT(60);
    const SceneObject& button = Find("DoubleJumpBooster");
    EXPECT_EQ(Words(button), "30");
    Tap(button);
    Tap(button);
    Play(1.5f);
    EXPECT_EQ(WordsOf<CoinBar_VKT>(), "30");
    // Seconds are rounded up: 1.5 s into a booster of 20 s there are 18.5 left, shown as 19.
    EXPECT_EQ(Words(button), "19");
    EXPECT_FALSE(Get<BoosterButton_VKT>("SpeedBooster").IsUse());

    Tap("JumpButton");
    EXPECT_EQ(WordsOf<JumpUI_VKT>(), "x1");
    Play(1.5f);
    EXPECT_EQ(WordsOf<JumpUI_VKT>(), "x2");

    // Some 21 s have passed since the purchase by now, which is more than the booster lasts.
    Play(18);
    EXPECT_FALSE(player().DoubleJumpOn);
    Tap(button);
    EXPECT_TRUE(player().DoubleJumpOn);
    EXPECT_EQ(Data().Coin_VKT(), 0);
}

TEST_F(HudWidgets, WithTooFewCoinsABoosterTakesAWholeAdvert) {
    Data().SetCoin_VKT(19);
    // The advert that is closed early comes first, while nothing has yet sped the player up. Only
    // the finished one may do so, and neither touches the coins.
    for (const auto outcome : {Sdk::AdOutcome::Close, Sdk::AdOutcome::Finish}) {
        SetAdverts(Sdk::AdFormat::Rewarded, outcome);
        Play(3);
        Tap("SpeedBooster");
        SitThroughAdvert();
        EXPECT_EQ(player().IsSpeedUp, outcome == Sdk::AdOutcome::Finish);
    }
    EXPECT_EQ(Data().Coin_VKT(), 19);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("use_booster_speed")));
}

TEST_F(HudWidgets, ABoosterWithoutAButtonShowsATimerWhileItLasts) {
    BoosterManagerC_VKT::Ins()->UseBooster(*Resources::Load<Booster_VKT>("Datas/Boosters/HighJump"), "test");
    Play(0.5f);
    EXPECT_EQ(Words(Find("HighJumpTimer")), "20");
    EXPECT_EQ(Words(Find("HoverBikeTimer")), "");
    // Half a second has already run, so the 20 s are over and the timer is blank again, as one
    // never started is.
    Play(20);
    EXPECT_EQ(Words(Find("HighJumpTimer")), "");
}

TEST_F(HudWidgets, ALevelLockOpensAtItsLevelAndARestartShutsItEvenWhileItOpens) {
    // Tells a sale by the coins alone. They go back to 100 at each call, so a refusal is never for
    // lack of money.
    const auto buyShield = [this] {
        Data().SetCoin_VKT(100);
        Tap("ShieldBooster");
        return Data().Coin_VKT() < 100;
    };
    EXPECT_FALSE(buyShield());
    // 13 points pass the start of level 2, and what is left over fills a fifth of the bar.
    LevelManager_VKT::Ins()->CollectExp(13);
    EXPECT_EQ(WordsOf<LevelBar_VKT>(), "Lv.2");
    EXPECT_FLOAT_EQ(FillOf<LevelBar_VKT>(), 0.2f);

    // No time passes between the level-up and the restart, so the lock is still opening when it
    // has to shut again.
    GameplayManager_VKT::Ins()->RestartGame();
    Play(3);
    ASSERT_TRUE(RegainControl());
    EXPECT_EQ(WordsOf<LevelBar_VKT>(), "Lv.1");
    EXPECT_FALSE(buyShield());

    LevelManager_VKT::Ins()->CollectExp(10);
    // The lock takes a moment to open, and until then it still takes the tap.
    Play(1);
    EXPECT_TRUE(buyShield());
    // The jetpack needs a higher level, so its lock must survive what opened the shield's.
    EXPECT_TRUE(Find("JetpackBooster").GetInChildren<LevelLocker_VKT>());
}

TEST_F(HudWidgets, SmokeWaitsForItsCooldown) {
    int uses = 0;
    First<SkillButton_VKT>().OnUse.Subscribe(this, [&] { ++uses; });
    Tap("SmokeButton");
    EXPECT_EQ(Scene::FindAll<SmokeZone_VKT>().size(), 1);
    Play(10.5f);
    // 10.5 s after the first use the button still cools down and ignores the tap. By 12.1 s its
    // label is empty and it works again.
    Tap("SmokeButton");
    EXPECT_EQ(uses, 1);
    Play(1.6f);
    EXPECT_EQ(WordsOf<SkillButton_VKT>(), "");
    Tap("SmokeButton");
    EXPECT_EQ(uses, 2);
}

TEST_F(HudWidgets, AHitFlashesAndNothingIsLeftOverAfterADeath) {
    const Image& flash = Get<Image>("DamageFlash");
    // A second heart lets the player live through the first hit.
    player().Health().Recover(1, true);
    EXPECT_EQ(WordsOf<NewPlayerHealthBar_VKT>(), "2");
    player().TakeDamage(true, "test", false);
    Play(0.1f);
    EXPECT_EQ(WordsOf<NewPlayerHealthBar_VKT>(), "1");
    // A tenth of a second after the hit the flash is still at its full strength.
    EXPECT_EQ(flash.GetColor().a, 1);

    Play(3);
    // This hit kills, and the player comes back with one heart, no flash and no effect left on the
    // canvas.
    player().TakeDamage(true, "test", true);
    ASSERT_TRUE(RegainControl());
    Step(2);
    EXPECT_EQ(WordsOf<NewPlayerHealthBar_VKT>(), "1");
    EXPECT_EQ(flash.GetColor().a, 0);
    EXPECT_THAT(Scene::FindAll<CanvasEffect>(), IsEmpty());
}

TEST_F(HudWidgets, CoinsCountAtOnceAndFlyAfterAndTheClockRuns) {
    Data().GetCoin(25, 5);
    // The number is right at once and doesn't wait for the five icons, which are still flying.
    EXPECT_EQ(WordsOf<CoinBar_VKT>(), "25");
    EXPECT_EQ(Scene::FindAll<JumpIcon>().size(), 5);
    GameplayManager_VKT::Ins()->SetPlayTime(123);
    Play(2);
    EXPECT_THAT(Scene::FindAll<JumpIcon>(), IsEmpty());
    // 123 s and the 2 s played make 125, shown as two minutes and five seconds.
    EXPECT_EQ(WordsOf<TimeDisplay_VKT>(), "02:05");
}

TEST_F(HudWidgets, ACarriedItemHasACellWhileThereIsAnyOfIt) {
    WriteContent("Datas/Pebble.yaml",
                 "{record: ItemData_VKT, ID: pebble, Prefab: Prefabs/Items/Key, InfinityQuantity: false}");
    ItemData_VKT& pebble = *Resources::Load<ItemData_VKT>("Datas/Pebble");
    // Using up the only pebble and picking up two more removes its cell and brings it back at
    // once, so a removal still under way must not take the new cell along.
    pebble.SetQuantity(1);
    pebble.Consume(1);
    pebble.Collect(1);
    pebble.Collect(1);
    EXPECT_EQ(WordsOf<InventoryUI_VKT>(), "2");
    pebble.Consume(1);
    EXPECT_EQ(WordsOf<InventoryUI_VKT>(), "1");
    pebble.Consume(1);
    // The cell of a used-up item may take a while to leave.
    Play(2);
    EXPECT_EQ(WordsOf<InventoryUI_VKT>(), "");

    pebble.Collect(3);
    // A restart clears the carried items, and their cells go with no time to wait.
    GameplayManager_VKT::Ins()->RestartGame();
    EXPECT_EQ(WordsOf<InventoryUI_VKT>(), "");
}

TEST_F(HudWidgets, TheBossBarFollowsTheFight) {
    const CanvasGroup& group = *First<BossHPBar_VKT>().Object().Get<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0);
    // The events are raised by hand, so the bar is tested without any boss in the scene.
    Boss_VKT::OnStartAttack.Raise("Grump");
    Boss_VKT::OnUpdateHP.Raise(1, 4);
    Step(2);
    // One health of four makes 0.25, but after two frames the bar is still on its way down from
    // full.
    EXPECT_GT(FillOf<BossHPBar_VKT>(), 0.7f);
    Play(2);
    EXPECT_NEAR(FillOf<BossHPBar_VKT>(), 0.25f, 0.01f);
    EXPECT_EQ(WordsOf<BossHPBar_VKT>(), "Grump");
    EXPECT_EQ(group.Alpha(), 1);

    // A maximum of zero must give an empty bar. A fill worked out as 0 / 0 would be no number and
    // fail the check below.
    Boss_VKT::OnUpdateHP.Raise(0, 0);
    Boss_VKT::OnEndAttack.Raise();
    Play(2);
    EXPECT_NEAR(FillOf<BossHPBar_VKT>(), 0, 0.01f);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(HudWidgets, DisplaysLetTouchesThrough) {
    for (const std::string name : {"Hearts", "Coins", "Level", "PlayTime", "Items", "Boss", "HighJumpTimer"}) {
        // Inactive graphics are looked at too, since they may appear later. One that took touches
        // would keep them from the controls underneath.
        for (const Graphic* graphic : First<PlayGUIC_VKT>().Object().Find(name)->GetAllInChildren<Graphic>(true)) {
            EXPECT_FALSE(graphic->RaycastTarget()) << graphic->Object().Path();
        }
    }
}

// Puts a prefab with further widgets into the booted game and gives them two frames to start.
class SpareWidgets : public HudWidgets {
protected:
    SpareWidgets() {
        Load("- {use: Prefabs/SpareWidgets}");
        Step(2);
    }
};

TEST_F(SpareWidgets, TheHeartRowEmptiesOnAHitAndFillsWhenTheHeartLands) {
    const auto isFull = [this] {
        const Image& icon = *Get<HPBar_VKT>("Heart row").HpIcons().at(0)->Object().Get<Image>();
        return icon.GetSprite() == Resources::Load<Sprite>("Sprites/Icons/Heart");
    };
    EXPECT_TRUE(isFull());
    player().Health().TakeDamage();
    // The health is back at once, but the row waits for the flying heart, which lands within 1.1
    // s.
    player().Health().Recover(3, true);
    EXPECT_FALSE(isFull());
    Play(1.1f);
    EXPECT_TRUE(isFull());
}

TEST_F(SpareWidgets, ABuyButtonIsRedAndSellsNothingWhileItIsTooDear) {
    int sales = 0;
    BuyButton_VKT& button = First<BuyButton_VKT>();
    const Text& price = *button.Object().GetInChildren<Text>();
    button.OnBuy.Subscribe(this, [&] { ++sales; });
    button.SetPrice(10);
    // 19 coins pay for one sale at 10 and leave 9. The second tap is therefore refused, and the
    // price has turned red without being set again.
    Data().SetCoin_VKT(19);
    EXPECT_EQ(price.GetColor(), Color{});
    Tap(button.Object());
    Tap(button.Object());
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(Data().Coin_VKT(), 9);
    EXPECT_EQ(price.GetColor(), (Color{1, 0, 0}));
}

TEST_F(SpareWidgets, InventoryBarsFollowTheirOwnInventoryAndRefill) {
    EXPECT_EQ(WordsOf<LimitedInventoryBar>(), "5/5");
    Resources::Load<InventoryData>("Datas/Spare/Energy")->TryConsume(2);
    // Two of five are gone, and the next one is due in 3 s.
    EXPECT_EQ(WordsOf<LimitedInventoryBar>(), "3/5 00:03");
    EXPECT_TRUE(Get<Button>("More").Interactable());
    EXPECT_EQ(WordsOf<InventoryBar>(), "2");

    bool landed = false;
    // The nine are stored first and the bar catches up from 2 as the seven land, so the flight
    // changes only what is shown.
    Resources::Load<InventoryData>("Datas/Spare/Stars")->StoreQuantity(9);
    First<InventoryBar>().Get({}, 7, [&] { landed = true; });
    // Two refills of 3 s fit into these 7 s, which makes the other bar full: its clock goes and
    // there is nothing more to get.
    Play(7);
    EXPECT_TRUE(landed);
    EXPECT_EQ(WordsOf<InventoryBar>(), "9");
    EXPECT_EQ(WordsOf<LimitedInventoryBar>(), "5/5");
    EXPECT_FALSE(Get<Button>("More").Interactable());
}

TEST_F(SpareWidgets, TheTimeCounterWarnsAndHidesAndOneOfNoTimeIsEmpty) {
    int finished = 0;
    TimeCounter_VKT& counter = First<TimeCounter_VKT>();
    const Text& text = *counter.Object().GetInChildren<Text>();
    counter.CountDown(4, [&] { ++finished; });
    // 3.1 s are left, which rounds up to 4. At 2.9 s the text turns red, so the warning starts at
    // 3.
    Play(0.9f);
    EXPECT_EQ(text.GetText(), "4");
    EXPECT_EQ(text.GetColor(), Color{});
    Play(0.2f);
    EXPECT_EQ(text.GetColor(), (Color{1, 0, 0}));

    // A new countdown replaces the running one, whose callback must never come: the sum stays
    // exactly 10 even after the 4 s it had. With no time at all the fill is 0 and the counter
    // hides.
    counter.CountDown(0, [&] { finished += 10; });
    Play(4);
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(FillOf<TimeCounter_VKT>(), 0);
    EXPECT_FALSE(counter.Object().ActiveSelf());
}

TEST_F(Stage, AWorldBarReusesItsHeartsAndFitsItsPlate) {
    Load(R"(
- name: Bar
  WorldHpBar_VKT:
    itemParent: Row
    sorter: Row
    bar: Plate
    barBaseSize: 0.5
    hpPrefab:
      name: Heart
      SpriteRenderer: {}
      HpSpriteItemT: {hpRender: ., hpSprite: Sprites/Icons/Heart, hpEmptySprite: Sprites/Icons/HeartEmpty}
  children:
    - {name: Plate, SpriteRenderer: {}}
    - {name: Row, ObjectsSort: {sortMode: Middle, sortByX: true, distanceBetweenX: 0.5}})");
    HPBar_VKT& bar = First<HPBar_VKT>();
    // Going from five hearts to three hides two of them and destroys none, so five still exist and
    // three are active.
    bar.InitHP(5);
    bar.InitHP(3);
    bar.SetHp(2);
    const std::vector<SpriteRenderer*> hearts = Find("Row").GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(hearts.size(), 3);
    EXPECT_EQ(Scene::FindAll<HpItem_VKT>(true).size(), 5);
    EXPECT_EQ(hearts[0]->GetSprite(), hearts[1]->GetSprite());
    EXPECT_NE(hearts[1]->GetSprite(), hearts[2]->GetSprite());
    // Three hearts 0.5 apart around the middle stand at -0.5, 0 and 0.5.
    EXPECT_EQ(hearts[2]->Object().Position().x, 0.5f);
    // The plate gets its base size once for each heart: 3 times 0.5.
    EXPECT_EQ(Find("Plate").LocalScale(), Vector3(1.5f, 1, 1));
}

}  // namespace
