/*
 * Checks the play screen as the player meets it: hints that go once their control is used, buttons
 * that act on the player, and parts that change with flight, inactivity or a remote value. The
 * tests boot the game, send touches and then ask whether a named part is visible. Two of them work
 * on pixels instead, one measuring the room around the look hint on each frame, the other
 * comparing pictures from two runs.
 */
#include "screens/hud/play_gui.h"

#include "engine/content/resources.h"
#include "engine/render/primitive.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "player/character/character_graphic.h"
#include "player/player_health.h"
#include "screens/settings/setting_gui.h"
#include "support/playground.h"
#include "world/flow/boosters.h"

namespace {

class Hud : public Playground {
protected:
    // Asks for activity in the whole hierarchy, so a part under a hidden parent counts as hidden.
    // The name must exist, because the result of Find is used unchecked.
    bool Shows(const std::string& name) { return First<PlayGUIC_VKT>().Object().Find(name)->ActiveInHierarchy(); }
};

TEST_F(Hud, EachHintStaysUntilItsControlIsUsed) {
    Boot();
    EXPECT_TRUE(Shows("MoveHint"));
    ASSERT_TRUE(RunTo({0, 0, 2}));
    EXPECT_FALSE(Shows("MoveHint"));
    EXPECT_TRUE(Shows("CameraHint"));

    // The swipe starts on the right of the screen and moves in two steps, as turning the camera
    // takes movement and not just a touch.
    Finger(TouchEvent::Kind::Down, {700, 400});
    for (float x : {720.0f, 740.0f}) Finger(TouchEvent::Kind::Move, {x, 400});
    EXPECT_FALSE(Shows("CameraHint"));
}

TEST_F(Hud, TheLookHintKeepsClearOfTheButtonsBesideItAsItsFingerSwipes) {
    // Design units between a part of the hint and a button, so that neither reads as part of the other.
    constexpr float Clearance = 24;
    Boot();
    const SceneObject& hint = *First<PlayGUIC_VKT>().Object().Find("CameraHint");
    // Screen rectangles are in pixels, so the design units are scaled by the canvas first.
    const float pixels = Clearance * First<PlayGUIC_VKT>().MainCanvas().ScaleFactor();
    // The hint moves, so its room is measured on each frame for two seconds.
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        Step();
        for (const Graphic* part : hint.GetAllInChildren<Graphic>()) {
            const Rect shown = part->GetRectTransform().ScreenRect();
            for (const Button* button : First<PlayGUIC_VKT>().Object().GetAllInChildren<Button>()) {
                const Rect other = button->GetRectTransform().ScreenRect();
                // On each axis the larger difference is the space between the two, and it is
                // negative where they overlap. A part over x 100 to 150 and a button over 180 to
                // 240 give max(100 - 240, 180 - 150) = 30.
                const Vector2 gap = glm::max(shown.position - other.Max(), other.position - shown.Max());
                // Room on one axis is enough: a button straight above the hint may share its x
                // range.
                ASSERT_GE(std::max(gap.x, gap.y), pixels) << part->Object().Name() << " by " << button->Object().Name();
            }
        }
    }
}

TEST_F(Hud, ItsHintsDoNotShowThroughAPopupThatFadesInAndComeBackAfterIt) {
    // The same frames, over the hints and over a HUD without them.
    std::vector<GlSurface::Picture> shots[2];
    std::vector<Rect> hints;
    for (int run = 0; run < 2; ++run) {
        if (run > 0) Relaunch();
        Boot();
        SceneObject& holder = *First<PlayGUIC_VKT>().Object().Find("Hints");
        if (run == 0) {
            // The places are taken in the first run, before the popup opens and while the hints
            // are still there.
            for (const Graphic* part : holder.GetAllInChildren<Graphic>()) {
                hints.push_back(part->GetRectTransform().ScreenRect());
            }
        } else {
            // The second run differs only in this, so any difference between the pictures comes
            // from the hints.
            holder.SetActive(false);
        }
        auto& popup = *LumoExtension::GUI::GUIController::Ins()->Open<SettingGUI_VKT>();
        // Four pictures in the first frames catch the popup while it is still fading in, when
        // something below could shine through.
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            shots[run].push_back(Shot());
        }
        popup.Close();
        Play(1);
        shots[run].push_back(Shot());
    }
    for (size_t shot = 0; shot < shots[0].size(); ++shot) {
        SCOPED_TRACE(shot);
        float most = 0;
        for (const Rect& hint : hints) {
            // Every second pixel each way is enough to notice a hint and costs a quarter of the
            // work.
            for (int y = hint.position.y; y < hint.Max().y; y += 2) {
                for (int x = hint.position.x; x < hint.Max().x; x += 2) {
                    const Vector3 difference = glm::abs(Rgb(shots[0][shot].At(x, y)) - Rgb(shots[1][shot].At(x, y)));
                    most = std::max({most, difference.r, difference.g, difference.b});
                }
            }
        }
        // All but the last picture have the popup over the HUD and must match. The last is taken
        // after it has closed, and there the hints must make a clear difference, which also proves
        // that the comparison can see them.
        if (shot + 1 < shots[0].size()) {
            EXPECT_LT(most, 0.02f);
        } else {
            EXPECT_GT(most, 0.5f);
        }
    }
}

TEST_F(Hud, ItsButtonsReachThePlayerAndSwapForFlight) {
    Boot();
    TapField("PlayGUIC_VKT.CrouchButton");
    EXPECT_TRUE(player().IsCrouching());
    // The second tap ends the crouch, so that the rest starts from standing.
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
    // The screen from the boot has to be gone first, so that the one opened below starts while the
    // player is inactive.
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
    // Written before the boot, so that the HUD is built with the switch already on.
    WriteContent("remote_values.json", R"({"cheat_review": true})");
    Boot();
    EXPECT_FALSE(Shows("HeartButton"));
}

}  // namespace
