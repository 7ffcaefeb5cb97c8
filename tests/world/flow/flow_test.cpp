/*
 * Follows the player's progress through rooms, checkpoints, gates, deaths, offers and world loads,
 * by calling the managers directly and reading the screens, events and saved values that result.
 * Many tests turn on timing: they start a load or a death, let a set time pass, interfere and then
 * check where the player stands. A final `RunTo` shows that the game really goes on, since a
 * paused or held player would not arrive.
 */
#include "data/records/chapter_data.h"
#include "data/records/shop_data.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "screens/chapters/chapter_gui.h"
#include "screens/hud/play_gui.h"
#include "screens/popups/check_point_gui.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/save_game_gui.h"
#include "screens/settings/restart_guis.h"
#include "support/playground.h"
#include "world/flow/booster_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/level_manager.h"
#include "world/flow/world_loader.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The managers are looked up on each call and not kept, as a reboot replaces the engine they
// belong to.
class Flow : public Playground {
protected:
    static GameplayManager_VKT& Game() { return *GameplayManager_VKT::Ins(); }
    static DataManagerC_VKT& Data() { return *DataManagerC_VKT::Ins(); }
    static RoomData_VKT& Room(const std::string& name) { return *Resources::Load<RoomData_VKT>("Datas/Rooms/" + name); }
};

}  // namespace

TEST_F(Flow, ACheckpointSavesTheRoomAndThoseBeforeItAndARelaunchResumesThere) {
    Boot();
    Game().Go(Room("Harbour3"));
    ASSERT_TRUE(AwaitScreen<CheckPointGUI_VKT>());
    // Going straight to room 3 reports room 2 as well. Other events and the order do not matter
    // here.
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({R"(reach_room {"room_id":"harbour_3","view":"tps"})",
                                                     R"(reach_room {"room_id":"harbour_2","view":"tps"})"}));
    EXPECT_TRUE(Find("Room 2").Find("Passed")->ActiveSelf());
    EXPECT_FALSE(Find("Room 4").Find("Passed")->ActiveSelf());
    ASSERT_TRUE(RegainControl());

    // Off the checkpoint and back onto it, for a second pass.
    RunTo({-12, 0, 4});
    RunTo({-15, 0, 4});
    EXPECT_EQ(Data().CheckPointCount(), 1) << "only the first pass counts";
    Reboot();
    EXPECT_THAT(Position(), IsNear(Vector3(-15, 0, 4), 0.1f));
}

TEST_F(Flow, InterstitialsBeginWithTheThirdCheckpoint) {
    Boot();
    SetAdverts(Sdk::AdFormat::Interstitial, Sdk::AdOutcome::Finish);
    Play(120);
    for (int count : {2, 3}) {
        Data().SetCheckPointCount(count);
        bool finished = false;
        Game().ShowInter("test", [&] { finished = true; });
        // With two checkpoints the callback runs inside `ShowInter`. With three it has to wait for
        // the advert, which suspends the engine.
        EXPECT_EQ(finished, count == 2);
        EXPECT_EQ(PlayUntil([this] { return engine->IsSuspended(); }, 1), count == 3);
        EXPECT_TRUE(PlayUntil([&] { return finished; }));
    }
}

TEST_F(Flow, AGateLeadsToTheNextWorldAndTheLastRestartsKeepingOnlyTheSkins) {
    // Harbour's gate leads to Foundry and Foundry's is the last, so two short runs go through the
    // whole game.
    WriteWorld("Foundry", "- {use: Kit/Course/Portal, at: [0, 0, 6], EndGate_VKT: {}}");
    Boot(
        "- {use: Kit/Course/Portal, at: [0, 0, 6], WorldGate_VKT: {worldData: Datas/Chapters/Harbour, nextWorldData: "
        "Datas/Chapters/Foundry}}");
    const float firstFieldOfView = Camera::Main()->FieldOfView();
    ShopData_VKT& skin = *Data().ShopSkins->Datas.back();
    // From here to the experience, the test gathers things a restart must undo; the skin alone has
    // to survive.
    skin.Own("");
    Data().GetCoin(50, 1);
    Data().SetFOVSeting(1);
    LevelManager_VKT::Ins()->CollectExp(30);

    RunTo({0, 0, 6});
    ASSERT_TRUE(AwaitScreen<ChapterGUI_VKT>());
    EXPECT_EQ(Game().CurrentRoomID(), "foundry_1");
    EXPECT_EQ(Prefs::GetInt("chapter_finished_harbour"), 1);

    RunTo({0, 0, 6});
    ASSERT_TRUE(PlayUntil([] { return Scene::Name() == "Harbour"; }));
    ASSERT_TRUE(RegainControl());
    EXPECT_TRUE(skin.IsOwned() && skin.IsUsing());
    EXPECT_EQ(Data().Coin_VKT() + LevelManager_VKT::Ins()->Level(), 0);
    EXPECT_EQ(Camera::Main()->FieldOfView(), firstFieldOfView);
    EXPECT_TRUE(RunTo({0, 0, 3}));
}

TEST_F(Flow, ADeathJustBeforeAWorldLoadLeavesNoOfferAndTheHudComesBack) {
    Boot();
    player().TakeDamage(true, "test", false);
    // Long enough for the death to take hold, but short of the moment when the offer would open.
    Play(1);
    Game().Go(Room("Foundry1"));
    EXPECT_FALSE(PlayUntil(IsOpen<ReviveGUI_VKT>, 4));
    EXPECT_TRUE(RunTo({0, 0, 3}));
}

TEST_F(Flow, ARefusedDeathReplaysTheRoomAndSkippingTheLastLeadsToTheFirst) {
    Boot();
    RunTo({5, 0, 5});
    player().TakeDamage(false, "test", false);
    // Together these two pin the delay: the popup opens between 1.9 s and 2.1 s after the death.
    EXPECT_FALSE(PlayUntil(IsOpen<SkipGUI_VKT>, 1.9f));
    ASSERT_TRUE(PlayUntil(IsOpen<SkipGUI_VKT>, 0.2f));
    ASSERT_TRUE(RegainControl());
    EXPECT_THAT(Position(), IsNear(Vector3{}, 0.1f));

    Game().Go(Room("Harbour8"));
    Play(1);
    // Room 8 is Harbour's last, so the player lands at the origin, where the first room starts.
    Game().Skip();
    EXPECT_THAT(Position(), IsNear(Vector3{}, 0.1f));
    EXPECT_THAT(TakeEvents(), Contains(R"(skip {"room_id":"harbour_8"})"));
}

TEST_F(Flow, TheShieldIsOfferedOncePerHitAndNotWhileAnOfferIsOpen) {
    Boot();
    Play(20);
    std::vector<bool> answers;
    const auto ask = [&] {
        return BoosterManagerC_VKT::Ins()->CheckShowShield([&](bool offered) { answers.push_back(offered); });
    };
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask());
    ASSERT_TRUE(RegainControl());
    Play(21);
    ask();
    // Three calls have given just two answers, so one of them ended without calling back.
    EXPECT_THAT(answers, ElementsAre(true, false));

    // In another room the shield can be offered again, and this time it is taken by way of an
    // advert.
    Game().Go(Room("Harbour2"));
    Play(1);
    ASSERT_TRUE(RegainControl());
    ask();
    ASSERT_TRUE(AwaitScreen<GiftGUI_VKT>());
    TapField("GiftGUI_VKT.getButton");
    SitThroughAdvert();
    EXPECT_TRUE(player().IsUsingShield());
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(Flow, AFallTowardsDeathOffersFlightAndThenNotForAWhile) {
    Boot("- {at: [40, -5, 0], layer: Hazard, tag: DeadGround, BoxCollider: {size: [10, 1, 10]}}");
    // Drops the player above the hazard, 5 m below, and tells whether an offer opens within a
    // second.
    const auto fallIsHelped = [this] {
        Place({40, 0, 0});
        return PlayUntil(IsOpen<GiftGUI_VKT>, 1);
    };
    EXPECT_TRUE(fallIsHelped());
    ASSERT_TRUE(RegainControl());
    EXPECT_FALSE(fallIsHelped());
    Play(30);
    EXPECT_TRUE(fallIsHelped());
}

TEST_F(Flow, ExperienceRaisesTheLevelAndPlayTimeRestsInAPause) {
    Boot();
    int levelUps = 0;
    LevelManager_VKT::OnLevelUp.Subscribe(this, [&] { ++levelUps; });
    for (int exp : {9, 1, 4, 1000}) LevelManager_VKT::Ins()->CollectExp(exp);
    // Level 7 is reached below with only two events, so a call that gains several levels at once
    // raises `OnLevelUp` once.
    EXPECT_EQ(levelUps, 2);

    const int before = Game().PlayTime();
    Play(3);
    Time::SetScale(0);
    // Three more seconds of real time, but at scale 0 they add nothing: the play time grows by 3
    // and not by 6.
    Play(3);
    EXPECT_EQ(Game().PlayTime() - before, 3);

    Reboot();
    EXPECT_EQ(LevelManager_VKT::Ins()->Level(), 7);
    // 9 + 1 + 4 + 1000 = 1014 points were collected. The seven levels used up 225, which leaves
    // 789.
    EXPECT_EQ(LevelManager_VKT::Ins()->CurrentExp(), 1014 - 225);
}

TEST_F(Flow, AWorldLoadWithdrawsWhatPausesTheOldWorld) {
    const std::pair<const char*, Callback> popups[] = {
        {"completion screen", [] { Scene::Find("End")->Get<CompleteGameGUI_VKT>()->Open(); }},
        {"death offer", [] { player().TakeDamage(true, "test", true); }},
        {"lose popup", [] { LumoExtension::GUI::GUIController::Ins()->Open<RipGUI_VKT>(); }}};
    Boot("- {name: End, use: GUI/CompleteGameGUI_VKT, active: false}");
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        open();
        Play(3);
        // Makes sure that the popup did pause the game, as otherwise the check after the load
        // would mean nothing.
        ASSERT_EQ(Time::Scale(), 0);
        Game().PlayWorld(*Room("Foundry1").World);
        Play(2);
        // The time scale must not fall back to 0 in the 8 s after the load, for instance through a
        // popup that opens late.
        EXPECT_FALSE(PlayUntil([] { return Time::Scale() == 0; }, 8));
        EXPECT_TRUE(RunTo({0, 0, 3}));
    }
}

TEST_F(Flow, OfOverlappingLoadsTheLastDecidesWhereAndWhenPlayGoesOn) {
    Boot();
    // The second load starts in the same frame as the first, in the midst of it, or near its end.
    for (const float gap : {0.0f, 0.3f, 0.8f}) {
        SCOPED_TRACE(gap);
        // `PlayWorld` names no room, so this unlocked one decides where in Harbour the player
        // appears.
        Room("Harbour3").Unlock();
        Game().Go(Room("Foundry2"));
        Play(gap);
        Game().PlayWorld(*Room("Harbour3").World);
        // A revival in the middle of a load must not set the player going early.
        Game().Revive();
        // Nearly a second after the second load began the player is still held, even if the first
        // load would be over by then.
        EXPECT_FALSE(PlayUntil([] { return player().IsActivated(); }, 0.95f));
        EXPECT_TRUE(IsOpen<LoadWorldGUI_VKT>());
        Play(1);
        EXPECT_THAT(Position(), IsNear(Vector3(-15, 0, 4), 0.1f));
        EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), Position()), 8);
        EXPECT_TRUE(RunTo({-12, 0, 4}));
    }
}

TEST_F(Flow, AGoDuringALoadPlacesThePlayerWhenItIsOverAndTheLastGoWins) {
    Boot();
    // `load` begins a world load, `gap` is the time until the test goes to `room`, and `start` is
    // where the player must then stand.
    struct Case {
        const char* name;
        Callback load;
        float gap;
        const char* room;
        Vector3 start;
    };
    // The rooms used here start at x = -15 and z = 4 * (number - 2), in both worlds: Foundry5 at
    // 12, Harbour4 at 8.
    const Case cases[] = {
        {"to the loading world", [] { Game().Go(Room("Foundry3")); }, 0.1f, "Foundry5", {-15, 0, 12}},
        {"once its rooms are in", [] { Game().Go(Room("Harbour3")); }, 0.8f, "Harbour4", {-15, 0, 8}},
        {"during a load for no go", [] { Game().PlayWorld(*Room("Foundry1").World); }, 0.3f, "Foundry2", {-15, 0, 0}},
        {"back to the old world", [] { Game().Go(Room("Harbour3")); }, 0.1f, "Foundry6", {-15, 0, 16}},
        // The first load ends while the second still shows the old world's rooms.
        {"as the first load ends", [] { Game().Go(Room("Harbour5")); }, 0.7f, "Foundry3", {-15, 0, 4}},
    };
    for (const Case& go : cases) {
        SCOPED_TRACE(go.name);
        go.load();
        Play(go.gap);
        Game().Go(Room(go.room));
        ASSERT_TRUE(RegainControl());
        EXPECT_THAT(Position(), IsNear(go.start, 0.1f));
        // The room has to count as unlocked one frame after the player is placed there.
        Step();
        EXPECT_TRUE(Room(go.room).IsUnlocked());
    }
}
