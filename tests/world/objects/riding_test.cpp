/*
 * Rides moving decks and checks that the player keeps its place on them. The parameterised tests
 * run once for each ride in the table below them: Board waits for the deck to be at its start and
 * jumps on, and Aboard gives the player's place in the deck's own space. The plain tests add
 * revives during a ride.
 */
#include "data/records/chapter_data.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"

namespace {

struct Ride {
    std::string object;
    std::string mover;
    // World position of the mover at the far end, which is its start plus the way: the platform
    // goes from (0, 0.6, 8) by (6, 3, 6) to (6, 3.6, 14).
    Vector3 end;
};

// GoogleTest finds this by name and argument type and prints the mover instead of the struct's raw
// bytes.
void PrintTo(const Ride& ride, std::ostream* out) { *out << ride.mover; }

class Riding : public Playground, public testing::WithParamInterface<Ride> {
protected:
    void Board() {
        ASSERT_TRUE(RunTo({0, 0, 2}));
        const SceneObject& mover = Find(GetParam().mover);
        ASSERT_TRUE(PlayUntil([&] { return glm::distance(mover.Position(), {0, 0.6f, 8}) < 0.2f; }));
        ASSERT_TRUE(Follow("[{jump: [0, 0.6, 8], from: 4.6}]"));
        Play(0.3f);
    }
    Vector3 Aboard() { return Find(GetParam().mover).InverseTransformPoint(Position()); }
};

TEST_P(Riding, ThePlayerKeepsItsPlaceOnDeckAndCanJumpThereAtAnyFrameRate) {
    Boot(GetParam().object);
    for (const int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        Place({});
        Board();
        const Vector3 spot = Aboard();
        float slip = 0;
        // Polled during the ride, it keeps the largest drift so far, so a slip that corrects
        // itself before the end still counts.
        const auto arrived = [&] {
            slip = std::max(slip, glm::distance(Aboard(), spot));
            EXPECT_TRUE(player().IsGrounded());
            return glm::distance(Find(GetParam().mover).Position(), GetParam().end) < 1;
        };
        ASSERT_TRUE(PlayUntil(arrived));
        EXPECT_LT(slip, 0.002);

        Press(Key::Space);
        Play(1);
        EXPECT_THAT(Aboard(), IsNear(spot, 0.02));
    }
}

TEST_P(Riding, ThePlayerSurvivesAWorldLoadThatStartsAboard) {
    Boot(GetParam().object);
    // Both are taken before boarding, because the player hangs under the deck afterwards. The Ref
    // to the deck tests false once the deck has gone with its world.
    const Ref<SceneObject> home = player().Object().Parent(), deck = &Find(GetParam().mover);
    Board();
    ASSERT_TRUE(player().Object().IsUnder(*deck));
    GameplayManager_VKT::Ins()->Go(DataManagerC_VKT::Ins()->Worlds->Datas[1]->GetStage(0));
    Play(2);
    ASSERT_TRUE(RegainControl());
    EXPECT_FALSE(deck);
    EXPECT_EQ(player().Object().Parent(), home);
    EXPECT_TRUE(RunTo({0, 0, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Kit, Riding,
    testing::Values(
        Ride{"- {use: Kit/Transport/Platform, at: [0, 0.6, 8], to: [6, 3, 6], seconds: 5}", "Deck", {6, 3.6f, 14}},
        Ride{"- {use: Kit/Transport/Lift, at: [0, 0.6, 8], resetAt: [0, 0, -6]}", "Car", {0, 8.6f, 8}},
        Ride{"- {use: Kit/Transport/Ship, at: [0, 0.6, 8], via: [0, 0, 8], to: [12, 0, 14]}", "Boat", {12, 0.6f, 22}}));

using Transport = Playground;

TEST_F(Transport, APlayerRevivedOnAPlatformRidesOn) {
    Boot("- {use: Kit/Transport/Platform, at: [0, 0.6, 8], to: [12, 0, 0], seconds: 8}");
    Place(Find("Deck").Position() + Math::Up * 0.1f);
    Play(0.5f);
    player().TakeDamage(true, "test", true);
    player().Revive();
    Play(0.1f);
    const Vector3 spot = Position() - Find("Deck").Position();
    Play(3);
    EXPECT_THAT(Position() - Find("Deck").Position(), IsNear(spot, 0.02));
}

TEST_F(Transport, AReviveResetsAShipButNotALift) {
    Boot(R"(
- {use: Kit/Transport/Lift, at: [-6, 0.2, 8]}
- {use: Kit/Transport/Ship, at: [6, 0.2, 8], to: [8, 0, 8]})");
    for (const float x : {-6, 6}) {
        Place({x, 0.3f, 8});
        Play(4);
    }
    // The boat heads along (8, 0, 8), equal parts right and forward, hence 45 degrees.
    EXPECT_NEAR(Find("Boat").EulerAngles().y, 45, 1);
    player().Revive();
    Play(0.1f);
    EXPECT_THAT(Find("Boat").Position(), IsNear(Vector3(6, 0.2f, 8), 0.001));
    // Still 8 above its start at 0.2, so the revive did not send it back.
    EXPECT_NEAR(Find("Car").Position().y, 8.2, 0.001);
}

}  // namespace
