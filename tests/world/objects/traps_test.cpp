/*
 * Puts the player into traps and checks the death, the event that names its cause and the screen
 * that follows; other tests get past traps, take a shield or time a laser. After a death,
 * RegainControl has to succeed before the next hazard is tried. TakeEvents empties the list, so
 * one round's events can't pass for another's.
 */
#include "engine/physics/collider.h"
#include "framework/audio/audio_item.h"
#include "framework/audio/audio_manager.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/save_game_gui.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"

namespace {

using LumoExtension::Audio::AudioItem;
using LumoExtension::Audio::AudioManager;
using testing::Contains;
using testing::HasSubstr;
using Traps = Playground;

TEST_F(Traps, EachHazardOfTheKitKillsAndMakesItsOffer) {
    Boot(R"(
- {use: Kit/Traps/Spikes, at: [-8, 0, 6]}
- {use: Kit/Traps/Sweeper, at: [0, 0, 8], radius: 3}
- {use: Kit/Traps/Pendulum, at: [10, 0, 6]}
- {use: Kit/Traps/Roller, at: [-8, 0, 24], to: [0, 0, -8]}
- {use: Kit/Traps/Laser, at: [0, 0, 20]}
- {use: Kit/Traps/HiddenSpikes, at: [10, 0, 20]})");
    // Each place lies where its hazard will come by: the sweeper is met 2 from its centre, inside
    // its radius of 3, and the roller at z = 20, half way from 24 to 16.
    const std::pair<std::string, Vector3> hazards[] = {{"Spikes", {-8, 0, 6}},   {"Sweeper", {2, 0, 8}},
                                                       {"Pendulum", {10, 0, 6}}, {"Roller", {-8, 0, 20}},
                                                       {"Laser", {0, 0, 20}},    {"HiddenSpikes", {10, 0, 20}}};
    for (const auto& [source, place] : hazards) {
        Place(place);
        ASSERT_TRUE(PlayUntil([] { return !player().IsAlive(); }, 4)) << source;
        EXPECT_THAT(TakeEvents(), Contains(HasSubstr("\"die_by\":\"" + source + '"')));
        EXPECT_TRUE(source == "HiddenSpikes" ? AwaitScreen<SkipGUI_VKT>() : AwaitScreen<ReviveGUI_VKT>()) << source;
        ASSERT_TRUE(RegainControl());
        Play(1.5f);
    }
}

TEST_F(Traps, WhatIsLowCanBeJumpedAndWhatIsDarkOrUnarmedCanBeCrossed) {
    Boot(R"(
- {use: Kit/Traps/Spikes, at: [0, 0, 6], size: [3, 3]}
- {use: Kit/Traps/HiddenSpikes, at: [0, 0, 12], armed: false}
- {use: Kit/Traps/Laser, at: [0, 0, 18]})");
    ASSERT_TRUE(Follow("[{jump: [0, 0, 8.6], from: 4.7}, {go: [0, 0, 16]}]"));
    // Waiting for lit and then for dark starts the run at the beginning of a dark phase. Beams
    // that merely happened to be dark could light up on the way.
    for (const bool lit : {true, false})
        ASSERT_TRUE(PlayUntil([&] { return Get<Collider>("Beams").Enabled() == lit; }));
    EXPECT_TRUE(RunTo({0, 0, 21}));
}

TEST_F(Traps, AFinalTrapOffersAShieldFirstAndSparesWhoTakesIt) {
    Boot("- {use: Kit/Traps/Spikes, at: [0, 0, 6], revive: false, TrapC_VKT: {disapearAfterAffect: true}}");
    Play(10);
    RunTo({0, 0, 6});
    ASSERT_TRUE(AwaitScreen<GiftGUI_VKT>());
    TapField("GiftGUI_VKT.getButton");
    SitThroughAdvert();
    Play(1);
    EXPECT_TRUE(player().IsAlive());
    EXPECT_FALSE(Find("Spikes").ActiveSelf());

    // Takes the player away before the trap can return. A revive leaves the spent trap hidden,
    // while the replay event brings it back.
    Place({});
    player().Revive();
    EXPECT_FALSE(Find("Spikes").ActiveSelf());
    GameplayManager_VKT::OnReplay.Raise();
    EXPECT_TRUE(Find("Spikes").ActiveSelf());
}

TEST_F(Traps, ALaserStartsItsCycleOverWhenItIsEnabled) {
    Boot("- {use: Kit/Traps/Laser, at: [0, 0, 18], active: false, delay: 0.5, dark: 1, lit: 2}");
    for (int round = 0; round < 2; ++round) {
        Find("Laser").SetActive(true);
        // After 0.5 of delay and 1 of dark, the beams are lit from 1.5 to 3.5 seconds and again
        // from 4.5. The samples fall at 1.4, 1.6, 3.4, 3.7 and 4.7. The laser is switched off
        // while lit, so round two passes only if the cycle starts over.
        for (const auto& [wait, lit] : {std::pair{1.4f, false}, {0.2f, true}, {1.8f, true}, {0.3f, false}, {1, true}}) {
            Play(wait);
            EXPECT_EQ(Get<Collider>("Beams").Enabled(), lit) << wait;
        }
        Find("Laser").SetActive(false);
    }
}

TEST_F(Traps, AShieldedPlayerInATrapPilesNothingUp) {
    Boot("- {use: Kit/Traps/Spikes, at: [0, 0, 6]}");
    player().ToggleShield(true);
    Place({0, 0, 6});
    Play(2);
    // Counted after 2 seconds in the trap, so that what the first contact creates is already
    // included.
    const int objects = Scene::ObjectCount();
    TakeEvents();
    Play(5);
    EXPECT_LE(Scene::ObjectCount(), objects + 4);
    EXPECT_LE(AudioManager::Ins()->Object().GetAllInChildren<AudioItem>().size(), 4) << "the music is one of them";
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

}  // namespace
