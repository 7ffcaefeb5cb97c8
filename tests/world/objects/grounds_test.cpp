/*
 * Stands the player on grounds that collapse, break, vanish or throw, and checks both the reaction
 * and the way back from it. A test boots a scene from YAML, puts the player on the ground and
 * plays to just before and just after something is due. Revives, replays and a take-off come in
 * while a reaction is pending, to show that nothing happens late or twice.
 */
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "player/character/character_graphic.h"
#include "player/player_mover.h"
#include "screens/popups/save_game_gui.h"
#include "support/playground.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"

namespace {

using Grounds = Playground;

TEST_F(Grounds, APlankAndAPaneHoldForTheirDelayThenDropThePlayerAndComeBack) {
    Boot(R"(
- {use: Kit/Grounds/Plank, at: [0, 3, 6], delay: 1, respawn: 2}
- {use: Kit/Grounds/Glass, at: [6, 3, 6], delay: 1, respawn: 2})");
    // The second visit proves the respawn. A visit lasts 0.9 + 1.2 = 2.1 seconds; the plank gives
    // way after about 1 and is due back at about 3, and the player returns to it at 4.2.
    for (const float x : {0, 6, 0, 6}) {
        Place({x, 3.1f, 6});
        Play(0.9f);
        EXPECT_NEAR(Position().y, 3, 0.15) << x;
        Play(1.2f);
        EXPECT_NEAR(Position().y, 0, 0.1) << x;
    }
}

TEST_F(Grounds, AReplayDuringTheShakePutsThePlankBackWithoutACollapse) {
    Boot("- {use: Kit/Grounds/Plank, at: [0, 1, 6], delay: 1}");
    Place({0, 1.1f, 6});
    Play(0.4f);
    Place({});
    GameplayManager_VKT::OnReplay.Raise();
    // Ends 1.9 seconds after the start, well past the 1 second delay, so a collapse that the
    // replay had not called off would show.
    Play(1.5f);
    EXPECT_EQ(Find("Board").LocalPosition(), Vector3{});
}

TEST_F(Grounds, WhatThePlayerStoodOnBeforeItTookOffActsOnceAndThenLeavesTheFlightAlone) {
    // The spring's check below captures this by reference, so it reads the height stored at
    // take-off and not this 0.
    float takeOff = 0;
    const struct {
        std::string ground, under;
        std::function<bool()> disturbed;
    } cases[] = {
        {"Plank, at: [0, 1, 6], delay: 1, respawn: 2", "Board",
         [this] { return Find("Board").LocalPosition() != Vector3{}; }},
        {"Glass, at: [0, 1, 6], delay: 1, respawn: 2", "Pane", [this] { return !Find("Pane").ActiveSelf(); }},
        {"Spring, at: [0, 0.74, 6]", "Spring", [&] { return Position().y > takeOff + 1; }},
    };
    for (const auto& [ground, under, disturbed] : cases) {
        SCOPED_TRACE(under);
        Relaunch();
        Boot("- {use: Kit/Grounds/" + ground + "}");
        Place({0, 1.1f, 6});
        ASSERT_TRUE(PlayUntil(
            [&] {
                const Collider* below = player().Mover().StandingGroundCollider();
                return below && below->Object().Name() == under;
            },
            1));
        player().Graphic().SetVehicle(*Resources::Load<VehicleData_VKT>("Datas/Vehicles/Jetpack"));
        takeOff = Position().y;
        // Outlasts the one reaction already due, 1 second of delay plus 2 of respawn, so a
        // disturbance seen after it must be a new one.
        Play(3.5f);
        EXPECT_FALSE(PlayUntil(disturbed, 3)) << "while the player hovers above it";
    }
}

TEST_F(Grounds, AReviveMendsAFadingPaneWhichThenBreaksOnceAWholeFadeLater) {
    Boot("- {use: Kit/Grounds/Glass, at: [0, 1, 6], delay: 1, respawn: 2}");
    Place({0, 1.1f, 6});
    Play(0.5f);
    player().Revive();
    // Ends 1.4 seconds after the start but 0.9 after the revive, so the pane is whole only if the
    // fade began anew. The next 0.3 take it past the full second.
    Play(0.9f);
    EXPECT_TRUE(Find("Pane").ActiveSelf());
    Play(0.3f);
    EXPECT_FALSE(Find("Pane").ActiveSelf());
    // Find throws when no object has the name, so renaming this one lets the next line prove that
    // there is no second.
    Find("Shards(Clone)").SetName("First shards");
    EXPECT_ANY_THROW(Find("Shards(Clone)"));
}

TEST_F(Grounds, AVanishingGroundGoesWithOnePuffAndGivesNoNewJump) {
    Boot("- {use: Kit/Grounds/Vanishing, at: [0, 1, 4], size: [3, 0.2, 3]}");
    Place({0, 1.5f, 4});
    Press(Key::Space);
    ASSERT_TRUE(PlayUntil([this] { return !Find("Vanishing").ActiveSelf(); }));
    EXPECT_EQ(player().JumpCount(), 1);
    Find("Puff(Clone)").SetName("First puff");
    EXPECT_ANY_THROW(Find("Puff(Clone)"));
}

TEST_F(Grounds, EachStoneOfAChainTakesTheOneBeforeAwayButOnlyInTurn) {
    Boot("- {use: Kit/Grounds/Chain, at: [0, 0.25, 4], count: 3, step: [0, 0, 2.4]}");
    const auto stones = [this] {
        return std::vector{Find("Link 0").ActiveSelf(), Find("Link 1").ActiveSelf(), Find("Link 2").ActiveSelf()};
    };
    // Lands straight on the third stone, at z = 4 + 2 * 2.4 = 8.8, without touching the two before
    // it.
    Place({0, 0.4f, 8.8f});
    Play(0.5f);
    EXPECT_THAT(stones(), testing::Each(true));
    Place({});
    ASSERT_TRUE(RunTo({0, 0, 8.8f}));
    EXPECT_THAT(stones(), testing::ElementsAre(false, false, true));
}

TEST_F(Grounds, ASpringThrowsEquallyHighAtAnyFrameRate) {
    Boot("- {use: Kit/Grounds/Spring, at: [0, 0, 4], height: 6}");
    for (const int rate : {30, 60, 144}) {
        framesPerSecond = rate;
        Place({});
        ASSERT_TRUE(Follow("[{bounce: [0, 0.26, 4]}]")) << rate;
        // Stops at the top of the flight, where the velocity turns downwards.
        PlayUntil([] { return player().Mover().Velocity().y < 0; });
        EXPECT_NEAR(Position().y, 6.2, 0.5) << rate;
    }
}

TEST_F(Grounds, ASpringBombIsHarmlessAndComesBackWithARevive) {
    Boot("- {use: Kit/Grounds/SpringBomb, at: [0, 0, 4]}");
    ASSERT_TRUE(Follow("[{bounce: [0, 0.26, 4]}, {go: [0, 0, 10]}]"));
    EXPECT_FALSE(Find("SpringBomb").ActiveSelf());
    player().Revive();
    EXPECT_TRUE(Find("SpringBomb").ActiveSelf());
}

TEST_F(Grounds, WaterSplashesAndKillsForGoodWhateverTheShield) {
    Boot("- {use: Kit/Traps/Water, at: [0, -2, 50], size: [40, 40]}");
    for (const bool shielded : {false, true}) {
        GameplayManager_VKT::Ins()->Respawn();
        ASSERT_TRUE(RegainControl());
        Play(1.5f);
        player().ToggleShield(shielded);
        // Drops earlier events, so that the death found below belongs to this round.
        TakeEvents();
        Place({0, -2.7f, 40});
        ASSERT_TRUE(PlayUntil([] { return !player().IsAlive(); }, 1));
        Play(0.3f);
        EXPECT_TRUE(Find("Splash(Clone)").ActiveSelf());
        EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr(R"("die_by":"Water")")));
        EXPECT_TRUE(AwaitScreen<SkipGUI_VKT>());
        ASSERT_TRUE(RegainControl());
    }
}

}  // namespace
