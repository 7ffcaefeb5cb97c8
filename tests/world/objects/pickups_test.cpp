/*
 * Runs the player into pickups and takes the offers that some of them make. Accept goes to z = 4,
 * waits for the offer's screen, taps its button and sits through the advert. Orbs, hearts and
 * skins are checked again after Reboot, since a relaunch must not bring them back.
 */
#include "data/records/shop_data.h"
#include "player/character/character_graphic.h"
#include "player/player_health.h"
#include "screens/popups/gift_gui.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/level_manager.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Pickups : public Playground {
protected:
    // Offer is the screen to wait for, and button names the field to tap on it. A failed ASSERT
    // leaves this helper but not the calling test, which goes on to its own checks.
    template <class Offer>
    void Accept(const std::string& button) {
        RunTo({0, 0, 4});
        ASSERT_TRUE(AwaitScreen<Offer>());
        TapField(button);
        SitThroughAdvert();
        Play(1);
    }
};

TEST_F(Pickups, OrbsAndHeartsStayCollectedUntilARestartWhileCoinsComeBack) {
    Boot(R"(
- {use: Kit/Pickups/Exp, id: orb, points: 3, at: [0, 0, 3]}
- {use: Kit/Pickups/Heart, name: Spare heart, id: heart, at: [0, 0, 5]}
- {use: Kit/Pickups/Coins, count: 2, at: [0, 0, 7]})");
    const int coins = DataManagerC_VKT::Ins()->Coin_VKT();
    ASSERT_TRUE(RunTo({0, 0, 10}));
    EXPECT_THAT(TakeEvents(), Contains(testing::AllOf(HasSubstr("collect_"), HasSubstr(R"("IDHeart":"orb")"))));
    EXPECT_EQ(player().Health().Point(), 1);
    Reboot();
    EXPECT_FALSE(Find("Spare heart").ActiveSelf());
    ASSERT_TRUE(RunTo({0, 0, 10}));
    // The orb's place is passed on both runs but counts once: 3, not 6.
    EXPECT_EQ(LevelManager_VKT::Ins()->TotalExp(), 3);
    // Two coins on each of the two runs make 2 * 2 = 4.
    EXPECT_EQ(DataManagerC_VKT::Ins()->Coin_VKT(), coins + 4);

    GameplayManager_VKT::Ins()->RestartGame();
    Play(2);
    EXPECT_TRUE(Find("Spare heart").ActiveSelf());
}

TEST_F(Pickups, ABoosterPointGrantsItsBoosterAndGoes) {
    Boot("- {use: Kit/Pickups/Booster, name: Point, booster: DoubleJump, at: [0, 0, 4]}");
    Accept<GiftGUI_VKT>("GiftGUI_VKT.getButton");
    EXPECT_TRUE(player().DoubleJumpOn);
    EXPECT_FALSE(Find("Point").ActiveSelf());
}

TEST_F(Pickups, AVehiclePointGrantsItsVehicle) {
    Boot("- {use: Kit/Pickups/Vehicle, at: [0, 0, 4]}");
    Accept<GiftGUI_VKT>("GiftGUI_VKT.getButton");
    EXPECT_TRUE(player().IsFlying());
    EXPECT_THAT(TakeEvents(), Contains(testing::AllOf(HasSubstr("use_vehicle"), HasSubstr(R"("placement":"map")"))));
}

TEST_F(Pickups, ASkinPointUnlocksAtATouchAndIsGoneOnceTheSkinIsOwned) {
    Boot("- {use: Kit/Pickups/Skin, name: Point, skin: Puddle, at: [0, 0, 4]}");
    const auto skin = [] { return DataManagerC_VKT::Ins()->ShopSkins->GetData("skin_puddle"); };
    RunTo({0, 0, 4});
    ASSERT_TRUE(RegainControl());
    EXPECT_TRUE(skin()->IsUnlocked());
    EXPECT_FALSE(skin()->IsOwned());

    // Leaves the pickup so that it can be touched anew: the first touch unlocked the skin, and the
    // second brings the offer.
    ASSERT_TRUE(RunTo({}));
    Accept<NewSkinGUI_VKT>("NewSkinGUI_VKT.getButton");
    EXPECT_TRUE(skin()->IsUsing());
    Reboot();
    EXPECT_TRUE(RunTo({0, 0, 6}));
    EXPECT_FALSE(Find("Stand").ActiveSelf());
}

}  // namespace
