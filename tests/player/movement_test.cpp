/*
 * Plays a booted game through keys, fingers and scripted routes and checks where the player ends
 * up. Movement holds the shared steps, and AtAnyRate repeats two of the tests at 30, 60 and 144
 * frames per second. A test boots its level first, gives input or calls the player directly, lets
 * enough frames pass and then checks.
 */
#include "data/data_manager.h"
#include "data/records/shop_data.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/render/image_effect.h"
#include "engine/ui/rect_transform.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "player/player_mover.h"
#include "support/playground.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"

using enum TouchEvent::Kind;

namespace {

constexpr char Ledge[] = "- {use: Kit/Course/Block, at: [0, 1.5, 8], size: [6, 1.5, 6]}";

class Movement : public Playground {
protected:
    static void Use(const std::string& booster) {
        BoosterManagerC_VKT::Ins()->UseBooster(*Resources::Load<Booster_VKT>("Datas/Boosters/" + booster), "test");
    }

    /// Presses the jump key that many times, a third of a second apart, and answers how high the player got.
    float JumpHeight(int presses = 1) {
        float top = 0;
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            const int gap = framesPerSecond / 3;
            // The key is down for one frame per press and queued as up on the others, so each
            // press is a new one. At 60 frames per second the gap is 20, and two presses fall on
            // frames 0 and 20.
            Input::QueueKey(Key::Space, frame % gap == 0 && frame / gap < presses);
            Step();
            top = std::max(top, Position().y);
        }
        return top;
    }

    Vector2 MiddleOf(const std::string& name) { return Get<RectTransform>(name).ScreenRect().Center(); }
};

class AtAnyRate : public Movement, public testing::WithParamInterface<int> {
protected:
    // The rate is set in the constructor because the test framework runs that before SetUp, so
    // nothing starts at another rate.
    AtAnyRate() { framesPerSecond = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Movement, AtAnyRate, testing::Values(30, 60, 144));

}  // namespace

TEST_P(AtAnyRate, AKeyMovesThePlayerInTheFrameItArrivesAndAJumpIsAboutTwoMetres) {
    Boot();
    Input::QueueKey(Key::W, true);
    Step();
    // One step at 30 frames per second must cover 7 / 30, about 0.233 m: full speed at once, with
    // no frame lost between key and movement.
    EXPECT_NEAR(Position().z, 7.0 / framesPerSecond, 1e-3);
    Input::QueueKey(Key::W, false);
    EXPECT_NEAR(JumpHeight(), 1.95, 0.13);
    EXPECT_TRUE(player().IsGrounded());
    EXPECT_EQ(player().JumpCount(), 0);
}

TEST_P(AtAnyRate, ItCrossesAGapAndClimbsALedgeAWallAndALadder) {
    Boot(R"(
- {use: Kit/Course/Block, at: [0, 1.5, 8], size: [6, 1.5, 6]}
- {use: Kit/Course/Block, at: [0, 1.5, 17.5], size: [6, 1.5, 5]}
- {use: Kit/Course/Block, at: [0, 4.7, 22], size: [6, 4.7, 4]}
- {use: Kit/Course/Block, at: [0, 11, 26], size: [6, 11, 4]}
- {use: Kit/Course/Ladder, at: [0, 4.7, 24], height: 6.3}
)");
    // The first block ends at z 11 and the second starts at 15, which leaves a 4 m gap. The third
    // top is 3.2 m higher (4.7 against 1.5), and the ladder covers the last 6.3 m up to 11.
    EXPECT_TRUE(Follow("[{go: [0, 1.5, 8]}, {jump: [0, 1.5, 16]}, {jump: [0, 4.7, 22]}, {go: [0, 11, 26]}]", 12));
}

TEST_F(Movement, OnlyALedgeWithRoomOnTopIsClimbed) {
    Boot(std::string{Ledge} + R"(
- {use: Kit/Course/Block, at: [0, 4.2, 8], size: [6, 1.5, 6]}
- {use: Kit/Course/Wall, at: [10, 0, 8], size: [6, 1.5, 6]}
)");
    // At x 0 the upper block spans heights 2.7 to 4.2, so only 1.2 m is free above the ledge's top
    // at 1.5. At x 10 a Wall of the ledge's size has open space above it and still must not be
    // climbed.
    for (float x : {0.0f, 10.0f}) {
        Place({x, 0, 3});
        EXPECT_FALSE(RunTo({x, 0, 8}, 2));
        EXPECT_LT(Position().y, 0.1);
    }
}

TEST_F(Movement, WhateverInterruptsAClimbGivesTheControllerBack) {
    Boot(Ledge);
    const std::pair<const char*, Callback> interruptions[] = {
        {"death", [] { player().TakeDamage(true, "test", true); }},
        {"reset", [] { player().ResetState(); }},
        {"placement", [] { Place({}); }},
        {"skin", [] { DataManagerC_VKT::Ins()->ShopSkins->Datas.back()->Own(""); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        for (float into : {0.02f, 0.3f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, into));
            // The ledge's face is at z 5 (8 less half of 6), so the player starts half a metre
            // from it. The climb has to begin without a key being queued here.
            Place({0, 0, 4.5f});
            ASSERT_TRUE(PlayUntil([] { return player().IsClimbing(); }, 1));
            Play(into);
            interrupt();
            EXPECT_FALSE(player().IsClimbing());
            player().Revive();
            Play(1);
            // Running back to the origin is the real proof: a controller still held by the climb
            // could not get there.
            EXPECT_TRUE(RunTo({0, 0, 0}));
        }
    }
}

TEST_F(Movement, StickCameraDragAndJumpWorkTogetherUnderThreeFingers) {
    Boot();
    Finger(Down, {220, 200}, 1);
    Finger(Down, {760, 400}, 2);
    Finger(Move, {220, 400}, 1);
    for (int x = 770; x <= 1170; x += 20) Finger(Move, {x, 400}, 2);
    Finger(Down, MiddleOf("JumpButton"), 3);
    Play(0.3f);
    EXPECT_NEAR(Camera::Main()->Object().EulerAngles().y, 400 * 0.22, 1) << "the first movement turns nothing";
    // The drag from 770 to 1170 turns the camera 400 * 0.22 = 88 degrees. The stick is pushed
    // straight up, so a speed of 7 along that heading gives x = 7 sin 88, about 7, and z = 7 cos
    // 88, about 0.25.
    EXPECT_THAT(Math::Flat(player().Mover().Velocity()), IsNear(Vector3(7, 0, 0.25), 0.2f));
    EXPECT_GT(Position().y, 1.5);

    Play(0.8f);
    EXPECT_TRUE(player().IsGrounded()) << "a held button jumps once";
    // No finger is lifted in this test, so the loss of focus alone has to let go of the stick.
    engine->SetWindowFocus(false);
    Step(2);
    EXPECT_FALSE(player().Mover().IsMoving());
}

TEST_F(Movement, ACrouchFitsUnderABeamAndEndsInTheAir) {
    Boot("- {use: Kit/Course/Wall, at: [0, 1.2, 5], size: [6, 2, 2]}");
    EXPECT_FALSE(RunTo({0, 0, 8}, 2));
    Tap("CrouchButton");
    EXPECT_TRUE(RunTo({0, 0, 8}));
    Press(Key::Space);
    EXPECT_FALSE(player().IsCrouching());
}

TEST_F(Movement, TheEndOfAVehiclesTimeLeavesACrouchAsItIs) {
    Boot();
    const auto headHeight = [] { return player().Graphic().Model()->Object().Find("Head")->Position().y; };
    player().SetCrouch(true);
    Play(1);
    const float crouched = headHeight();
    // No vehicle was put on. Removing one anyway must not make the model stand up.
    player().Graphic().RemoveVehicle();
    Play(1);
    EXPECT_NEAR(headHeight(), crouched, 0.08);
}

TEST_F(Movement, EachBoosterChangesWhatThePlayerCanDoForItsTime) {
    Boot();
    EXPECT_NEAR(JumpHeight(2), 1.9, 0.1);
    Use("DoubleJump");
    EXPECT_GT(JumpHeight(2), 3.7);
    Use("HighJump");
    EXPECT_NEAR(JumpHeight(), 3.4, 0.15);

    Use("Speed");
    Use("Shield");
    Input::QueueKey(Key::S, true);
    Play(0.5f);
    Input::QueueKey(Key::S, false);
    // Half a second at 10.5 m/s, which is the usual 7 times 1.5, ends at z -5.25. The jumps before
    // it were straight up and left z at 0.
    EXPECT_NEAR(Position().z, -10.5 / 2, 0.01);
    player().TakeDamage(true, "test", false);
    EXPECT_TRUE(player().IsAlive());
    EXPECT_THAT(
        TakeEvents(),
        testing::Contains(R"(use_booster {"id":"speed","placement":"test","room_id":"harbour_1","view":"tps"})"));

    Play(20);
    EXPECT_FALSE(player().DoubleJumpOn || player().IsHighJumpOn || player().IsSpeedUp || player().IsUsingShield());
}

TEST_F(Movement, AVehicleFliesAcrossASkinChangeUntilItsRealTimeIsUp) {
    Boot();
    Use("Jetpack");
    Step(2);
    EXPECT_TRUE(Follow("[{fly: [0, 8, 10]}, {wait: 2}]"));
    EXPECT_NEAR(Position().y, 8, 1);

    DataManagerC_VKT::Ins()->ShopSkins->Datas.back()->Own("");
    // Exactly one child means that the new model received the jetpack and did not receive it
    // twice.
    EXPECT_EQ(player().Graphic().Model()->GetVehicleSlots(VehicleSlot::Jetpack).at(0)->Children().size(), 1u);
    // With the scale at 0 scaled time stands still, so the flight can end only if the vehicle
    // counts real time.
    Time::SetScale(0);
    Play(15);
    EXPECT_FALSE(player().IsFlying());
}

TEST_F(Movement, AVehiclePutOnAgainKeepsItsWholeTimeWhenAnEarlierOneWasTakenOff) {
    Boot();
    CharacterGraphic_VKT& graphic = player().Graphic();
    auto& jetpack = *Resources::Load<VehicleBooster_VKT>("Datas/Boosters/Jetpack")->Vehicle;
    const float timeUse = static_cast<float>(jetpack.TimeUse);
    graphic.SetVehicle(jetpack);
    Play(timeUse / 2);
    graphic.RemoveVehicle();
    graphic.SetVehicle(jetpack);
    // Call the whole time T. The first jetpack would have ended at T and the second, put on at T /
    // 2, ends at 1.5 T. This check falls at T + 1, between the two, which needs T above 2 seconds.
    Play(timeUse / 2 + 1);
    EXPECT_EQ(graphic.CurrentVehicle(), &jetpack) << "the first vehicle's time took the second one away";
    Play(timeUse / 2);
    EXPECT_EQ(graphic.CurrentVehicle(), nullptr);
}

TEST_F(Movement, TheFirstPersonPutsTheCameraAtTheEyesAndADeathShowsTheBody) {
    Boot();
    const auto cameraDistance = [] {
        return glm::distance(Camera::Main()->Object().Position(), Position() + Math::Up * 1.6f);
    };
    EXPECT_NEAR(cameraDistance(), 6.4, 0.3);
    DataManagerC_VKT::Ins()->ToggleView();
    Play(0.5f);
    EXPECT_LT(cameraDistance(), 0.1);

    player().SetIsActivated(false);
    player().TakeDamage(true, "test", false);
    Play(1);
    EXPECT_EQ(player().Graphic().Model()->Animator().CurrentState(), AnimationState::Dead)
        << "the dead stay down, active or not";
}

TEST_F(Movement, WaterChangesTheLookWhileTheCameraIsInIt) {
    Boot(
        "- {name: Pool, at: [0, 5, 16], layer: Water, BoxCollider: {size: [10, 10, 12], isTrigger: true}, "
        "WaterTrigger_VKT: {}}");
    const auto isBlurred = [this] { return First<ImageEffect>().blur; };
    RunTo({0, 0, 12});
    EXPECT_FALSE(isBlurred());
    // The water spans z 10 to 22. At 12 the player is in it but the camera, about 6 m behind, is
    // not; at 20 both are.
    RunTo({0, 0, 20});
    EXPECT_TRUE(isBlurred());
    // The pool vanishes round the camera, so the blur must clear without the camera moving out.
    Find("Pool").Destroy();
    Step();
    EXPECT_FALSE(isBlurred());
}
