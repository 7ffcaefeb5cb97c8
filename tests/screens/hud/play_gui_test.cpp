#include "screens/hud/play_gui.h"

#include "engine/content/resources.h"
#include "player/character/character_graphic.h"
#include "player/player_health.h"
#include "support/playground.h"
#include "world/flow/boosters.h"

namespace {

class Hud : public Playground {
protected:
    bool Shows(const std::string& name) { return First<PlayGUIC_VKT>().Object().Find(name)->ActiveInHierarchy(); }
};

TEST_F(Hud, EachHintStaysUntilItsControlIsUsed) {
    Boot();
    EXPECT_TRUE(Shows("MoveHint"));
    ASSERT_TRUE(RunTo({0, 0, 2}));
    EXPECT_FALSE(Shows("MoveHint"));
    EXPECT_TRUE(Shows("CameraHint"));

    Finger(TouchEvent::Kind::Down, {700, 400});
    for (float x : {720.0f, 740.0f}) Finger(TouchEvent::Kind::Move, {x, 400});
    EXPECT_FALSE(Shows("CameraHint"));
}

TEST_F(Hud, ItsButtonsReachThePlayerAndSwapForFlight) {
    Boot();
    TapField("PlayGUIC_VKT.CrouchButton");
    EXPECT_TRUE(player().IsCrouching());
    TapField("PlayGUIC_VKT.CrouchButton");
    TapField("PlayGUIC_VKT.ViewButton");
    EXPECT_FALSE(DataManagerC_VKT::Ins()->IsTPS());
    TapField("PlayGUIC_VKT.HeartButton");
    SitThroughAdvert();
    EXPECT_EQ(player().Health().Point(), 3);
    EXPECT_FALSE(Shows("MapButton"));

    player().Graphic().SetVehicle(*Resources::Load<VehicleData_VKT>("Datas/Vehicles/Jetpack"));
    EXPECT_TRUE(Shows("UpButton"));
    EXPECT_FALSE(Shows("JumpButton"));
    player().Graphic().RemoveVehicle();
    EXPECT_TRUE(Shows("JumpButton"));
}

TEST_F(Hud, StartedWhileThePlayerIsInactiveItBlocksOnlyUntilTheyAreBack) {
    Boot();
    First<PlayGUIC_VKT>().Object().Destroy();
    Step();
    player().SetIsActivated(false);
    LumoExtension::GUI::GUIController::Ins()->Open<PlayGUIC_VKT>();
    Step();
    EXPECT_TRUE(Shows("ActiveBlocker"));
    player().SetIsActivated(true);
    EXPECT_FALSE(Shows("ActiveBlocker"));
}

TEST_F(Hud, TheReviewSwitchHidesTheHeartOffer) {
    WriteContent("remote_values.json", R"({"cheat_review": true})");
    Boot();
    EXPECT_FALSE(Shows("HeartButton"));
}

}  // namespace
