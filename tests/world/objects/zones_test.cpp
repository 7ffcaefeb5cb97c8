/*
 * Sends the player through smoke, wind, a tunnel, trigger zones and a camera scene, and moves a
 * cart along a path. Smoke, wind and the cart are sampled after set spans of play, the zones at
 * points inside and outside them. Effects must end as well as begin, whether the player walks out,
 * the cloud expires or another world loads.
 */
#include "data/records/chapter_data.h"
#include "player/camera/virtual_camera_controller.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/view_points/camera_view.h"

namespace {

using Zones = Playground;

TEST_F(Zones, ASmokeCloudGivesBackExactlyWhatItAddedHoweverItEnds) {
    Boot();
    GameplayManager_VKT& game = *GameplayManager_VKT::Ins();
    const auto countAfter = [this](float seconds) {
        Play(seconds);
        return player().SmokeZoneCount;
    };
    game.SpawnSmoke();
    EXPECT_EQ(countAfter(3), 1);
    game.SpawnSmoke();
    EXPECT_EQ(countAfter(1), 2);
    // The first cloud is now 6.5 seconds old and the second 3.5, so one is gone and one remains.
    EXPECT_EQ(countAfter(2.5f), 1) << "the first has expired around the player";
    ASSERT_TRUE(RunTo({0, 0, 6}));
    EXPECT_EQ(countAfter(0.1f), 0);

    game.SpawnSmoke();
    game.SpawnSmoke();
    EXPECT_EQ(countAfter(0.1f), 2);
    game.Go(DataManagerC_VKT::Ins()->Worlds->Datas[1]->GetStage(0));
    EXPECT_EQ(countAfter(3), 0) << "one went with its world, and the other was left behind";
}

TEST_F(Zones, WindPushesAtItsSpeedAndAnUpdraughtHoldsThePlayerAtItsTop) {
    Boot(R"(
- {use: Kit/Zones/Wind, at: [0, 0, 6], turn: [0, 90, 0], size: [4, 4, 20], speed: 4}
- {use: Kit/Zones/Updraught, at: [0, 0, 16], height: 8})");
    for (const int rate : {30, 144}) {
        framesPerSecond = rate;
        Place({-6, 0, 6});
        // Gives the player time to reach the wind's speed, so that the next second alone is
        // measured: 4 units at speed 4.
        Play(1.5f);
        const float before = Position().x;
        Play(1);
        EXPECT_NEAR(Position().x - before, 4, 0.7) << rate;
        Place({0, 0, 16});
        Play(4);
        EXPECT_NEAR(Position().y, 8, 1) << rate;
    }
}

TEST_F(Zones, ATunnelIsPassedCrouchingEvenAfterAJumpAtItsMouth) {
    Boot("- {use: Kit/Zones/Tunnel, at: [0, 0, 8]}");
    ASSERT_TRUE(Follow("[{jump: [0, 0, 5.2], from: 4.5}, {go: [0, 0, 8]}]"));
    EXPECT_TRUE(player().IsCrouching());
    ASSERT_TRUE(RunTo({0, 0, 13}));
    EXPECT_FALSE(player().IsCrouching());
}

TEST_F(Zones, AGroupStaysOnUntilAllItsZonesAreLeft) {
    Boot(R"(
- {use: Kit/Zones/Nearby, at: [0, 0, 6], size: [4, 4, 4]}
- {name: Second, at: [0, 0, 9], layer: Trigger, BoxCollider: {size: 4, isTrigger: true}, DynamicZone_VKT: {group: Nearby}})");
    // The second zone reaches from z = 7 to 11, so 6 lies in the first alone and 10 in the second
    // alone. At 10 the content is on although the first zone has been left.
    for (const auto& [z, on] : {std::pair{2, false}, {6, true}, {10, true}, {13, false}}) {
        RunTo({0, 0, z});
        EXPECT_EQ(Find("Content").ActiveSelf(), on) << z;
    }
}

TEST_F(Zones, APathMoverFacesItsWayThereAndBack) {
    Load(R"(
- {name: A}
- {name: B, at: [2, 0, 0]}
- {name: C, at: [2, 0, 2]}
- {name: Cart, MoveObject_VKT: {points: [A, B, C], timeMove: 2, baseSpeed: true, lookAtTarget: true, rotationSpeed: 60}})");
    // A leg of 2 units at speed 2 takes 1 second, so samples at 0.5, 1.5 and so on fall in
    // mid-leg, when the turn is done: A to B, B to C, back to B, back to A, and off again.
    Play(0.5f);
    for (const Vector3& heading : {Math::Right, Math::Forward, -Math::Forward, -Math::Right, Math::Right}) {
        EXPECT_THAT(Find("Cart").Forward(), IsNear(heading, 0.01));
        Play(1);
    }
}

TEST_F(Zones, ABrokenBoxPlaysACameraSceneThatHoldsThePlayerAndOpensAGate) {
    Boot(R"(
- {use: Kit/Things/Box, at: [0, 0, 4], then: [{target: CameraScene, call: CameraViewGroup_VKT.View}]}
- {use: Kit/Zones/CameraScene, at: [0, 2, 20], then: [{target: Gate, call: TransformToggler_VKT.Open}]}
- {use: Kit/Things/Gate, at: [0, 0, 20]})");
    RunTo({0, 0, 4});
    // The broken box starts the camera scene through its then list, and the scene takes control
    // from the player.
    ASSERT_TRUE(PlayUntil([] { return !player().IsActivated(); }, 2));
    EXPECT_TRUE(VirtualCameraController_VKT::Ins()->IsFollowing(Find("Spot")));
    ASSERT_TRUE(RegainControl());
    EXPECT_FALSE(VirtualCameraController_VKT::Ins()->IsFollowing(Find("Spot")));
    // The point lies beyond the gate at z = 20, so reaching it shows that the scene's own then
    // list has opened the gate.
    EXPECT_TRUE(RunTo({0, 0, 23}));
}

}  // namespace
