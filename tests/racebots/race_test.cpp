/*
 * Runs the race as a whole: runners joining and leaving, the areas they are given, the ranking
 * list, the toast and the check of a world's areas. The shorter tests write their own areas
 * through RaceStage, which leaves the race off, so a test either switches it on or creates runners
 * itself. The last test instead goes through the chapters on record and watches for runners that
 * stand still and for growing object counts. StillnessWatch gives it the time each runner has
 * spent in one place.
 */
#include "check/race_check.h"
#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "race_stage.h"
#include "racebots/rank_ui.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

using namespace NPBot;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Race : public RaceStage {
protected:
    static std::string TextOf(const Component& row, const std::string& name) {
        const SceneObject& label = *row.Object().Find(name);
        // A hidden label reads as empty, whatever text it still holds.
        return label.ActiveSelf() ? label.Get<Text>()->GetText() : "";
    }
};

TEST_F(Race, FillsUpAnnouncingAllButTheFirstAndEmptiesSilentlyForAnotherWorld) {
    BootRace(Straights(8));
    race().IsOn = true;
    Step(3);
    EXPECT_EQ(race().GetActiveBots().size(), 3u);
    // Three runners are active after three steps, but only one has been announced by then.
    EXPECT_THAT(notices, ElementsAre("+Pip"));
    Play(2);
    EXPECT_EQ(race().GetActiveBots().size(), 4u);
    std::set<std::string> skins;
    for (const ParkourBot* bot : race().GetActiveBots())
        skins.insert(bot->Object().GetInChildren<Animator>()->Object().Name());
    // A set drops duplicates, so four names for four runners mean that no two share a skin.
    EXPECT_EQ(skins.size(), 4u);

    // Clearing the list here leaves only what the change of world announces, which must be
    // nothing.
    notices.clear();
    WorldLoaderC_VKT::Ins()->LoadWorld(*DataManagerC_VKT::Ins()->Worlds->Datas[1]);
    Play(3);
    EXPECT_TRUE(race().GetActiveBots().empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(Race, WhateverTheRoadRunnersJoinAroundTheRoomThatThePlayerIsPlacedIn) {
    WriteWorld("Foundry", Straights(8));
    BootRace(Straights(8));
    GameplayManager_VKT& game = *GameplayManager_VKT::Ins();
    ChapterData_VKT& harbour = *DataManagerC_VKT::Ins()->Worlds->Datas[0];
    ChapterData_VKT& foundry = *DataManagerC_VKT::Ins()->Worlds->Datas[1];
    const auto go = [&](const char* room) {
        // The room is looked up only when the road is taken. The inner function copies the name's
        // pointer because go's parameter is gone by then.
        return [&game, room] { game.Go(*Resources::Load<RoomData_VKT>(std::string("Datas/Rooms/") + room)); };
    };
    struct Road {
        const char* name;
        Callback take;
        int stage;
    };
    // The order matters. The gate leaves the player in Foundry, which makes Harbour the earlier
    // world to replay, and Harbour3 leaves it in Harbour, which makes Foundry5 a room of another
    // world. Stages count from 0, so Harbour3 is stage 2.
    const Road roads[] = {
        {"gate",
         [&] {
             foundry.SetIsUnlocked(true);
             WorldLoaderC_VKT::Ins()->LoadWorld(foundry);
         },
         0},
        {"replay of an earlier world",
         [&] {
             harbour.SetIsFinished(true);
             game.PlayWorld(harbour);
         },
         0},
        {"restart", [&] { game.RestartGame(); }, 0},
        {"skip from a chapter's last room to its first", [&] { game.Skip(); }, 0},
        {"go back to an earlier room", go("Harbour3"), 2},
        {"go into an unreached room of another world", go("Foundry5"), 4},
    };
    for (const auto& [road, take, stage] : roads) {
        SCOPED_TRACE(road);
        // Each road starts from the last room, stage 7 of 0 to 7, so a stage that was not updated
        // cannot pass for the expected one.
        game.Go(*game.RoomManager()->GetLastRoom().Data);
        Step();
        ASSERT_EQ(race().PlayerProfile().Stage(), 7);
        // Only those who join after the road count.
        race().IsOn = false;
        race().ClearBots();
        take();
        ASSERT_TRUE(RegainControl());
        race().IsOn = true;
        Play(1);
        EXPECT_EQ(race().PlayerProfile().Stage(), stage);
        ASSERT_FALSE(race().GetActiveBots().empty());
        for (const ParkourBot* bot : race().GetActiveBots()) EXPECT_NEAR(bot->Profile().Stage(), stage, 1);
    }
}

TEST_F(Race, NobodyJoinsWhoWouldHaveNothingToRun) {
    std::string skipped;
    for (int number = 0; number < 8; ++number) skipped += Area(number, "ParkourArea: {Skip: true}, RaceCourse: {}");
    BootRace(skipped);
    race().IsOn = true;
    Play(3);
    EXPECT_TRUE(notices.empty());
}

TEST_F(Race, RunnersLeaveWhenTheirAreasAreDestroyed) {
    BootRace(Straights(2));
    race().IsOn = true;
    Play(1);
    for (ParkourArea* area : areas().Areas()) area->Object().Destroy();
    Play(1);
    // Destroyed areas must also drop out of the manager's list, not only lose their runners.
    EXPECT_EQ(areas().TotalArea(), 0);
    EXPECT_TRUE(race().GetActiveBots().empty());
}

TEST_F(Race, RangesStayWithinTheWorld) {
    BootRace(Straights(10));
    const BotStartConfig config{.StageOffset = -1, .TotalStage = 3, .MinStage = 1};
    // Stage 4 with offset -1 starts at 3 and spans 3 stages to 6. Stage 0 would start at -1 and is
    // lifted to MinStage. Stage 8 would run from 7 to 10, past the last index 9, so the end is
    // held at 9 and the start moves down to 5.
    EXPECT_EQ(areas().CalculateIndex(4, config), (AreaIndex{3, 6}));
    EXPECT_EQ(areas().CalculateIndex(0, config), (AreaIndex{1, 4}));
    EXPECT_EQ(areas().CalculateIndex(8, config), (AreaIndex{5, 9}));
    EXPECT_EQ(areas().GetArea(-3), &Get<ParkourArea>("Area 0"));
    EXPECT_EQ(areas().GetArea(100), &Get<ParkourArea>("Area 9"));
}

TEST_F(Race, TheListRanksByStageThenByArrivalAndANewRoomRatesTheRunnersAgain) {
    BootRace(Straights(4));
    const ParkourBot& behind = race().CreateBot({0, 3});
    const ParkourBot& level = race().CreateBot({1, 3});
    race().CreateBot({2, 3});
    // Speeds follow the distance from the player, who is at stage 0: a runner at the same stage
    // takes the first of higherConfigs, 7, and one a stage ahead takes the second, 6.
    EXPECT_EQ(behind.Controller().MaxSpeed(), 7);
    EXPECT_EQ(level.Controller().MaxSpeed(), 6);
    Step();
    Get<CheckPoint_VKT>("Room 2").OnPlayerEnter(player());
    // Room 2 puts the player at stage 1. The runner at stage 0 is now one behind and takes 8 from
    // lowerConfigs, while the one at stage 1 is level and goes from 6 to 7.
    EXPECT_EQ(behind.Controller().MaxSpeed(), 8);
    EXPECT_EQ(level.Controller().MaxSpeed(), 7);

    First<RankUI>().UpdateRank();
    std::vector<std::string> rows;
    for (const RankItem* row : First<ListRankItem>().UsingItems()) {
        rows.push_back(TextOf(*row, "Order") + "|" + TextOf(*row, "Name") + "|" + TextOf(*row, "Stage"));
    }
    // Stages are shown counting from 1. The nameless row is the player, who reached stage 2 after
    // a runner and so ranks below it. The first three rows show no order text.
    EXPECT_THAT(rows, ElementsAre("|Pip|3", "|Pip|2", "||2", "4|Pip|1"));
}

TEST_F(Race, AToastTellsWhoLeftAndFadesAway) {
    BootRace(Straights(2));
    // Start and end are the same stage, so the runner has nothing to run and leaves by itself.
    race().CreateBot({1, 1});
    Play(1.2f);
    const ConnectText& toast = First<ConnectText>();
    const Text& line = *toast.Object().Get<Text>();
    EXPECT_EQ(line.GetText(), "Pip Disconnected");
    EXPECT_EQ(line.GetColor().a, 1);
    Play(2.2f);
    // The toast returns to the pool instead of being destroyed, so the reference taken earlier can
    // still be asked.
    EXPECT_TRUE(toast.IsInPool());
}

TEST_F(Race, ARunnerToldTwiceToLeaveLeavesOnce) {
    BootRace(Straights(4));
    ParkourBot& bot = race().CreateBot({0, 3});
    bot.Disconnect();
    // The count is taken after the first call, when its leaving is already under way. A second
    // call that started another routine would raise it.
    const int leaving = Routines::Count();
    bot.Disconnect();
    EXPECT_EQ(Routines::Count(), leaving);
    Play(1);
    EXPECT_THAT(notices, ElementsAre("-Pip"));
    EXPECT_TRUE(race().GetActiveBots().empty());
}

TEST_F(Race, TheCheckNamesTheAreasThatLeadNowhere) {
    // The wall at z 20 is 8 wide on a floor of 6 and stands between the course's steps at 15 and
    // 30, so step 2 cannot be reached. Area 2 is skipped and must not be reported.
    BootRace(Straight(0, "{use: Kit/Course/Wall, at: [0, 0, 20], size: [8, 6, 1], NavMeshIgnore: {}}") +
             Area(1, "ParkourArea: {FirstPointGroup: .}, AreaPointGroup: {Points: [.]}") +
             Area(2, "ParkourArea: {Skip: true}, RaceCourse: {}") + Straight(3) + Straight(4) + Straight(5) +
             Straight(6) + Area(7));
    auto& world = First<CheckPointManagerC_VKT>();
    EXPECT_TRUE(FindRaceFaults(world).empty());
    // The world starts without its list of areas, and the check finds no fault in that. It has
    // something to examine only once the list is filled.
    world.parkourAreas = areas().Areas();
    EXPECT_THAT(FindRaceFaults(world), ElementsAre(HasSubstr("Area 0: runners find no way to step 2"),
                                                   HasSubstr("Area 1: runners cannot get")));
    // With one area fewer than rooms, the mismatch is the only fault reported and the two above
    // are not listed.
    world.parkourAreas.pop_back();
    EXPECT_THAT(FindRaceFaults(world), ElementsAre(HasSubstr("7 areas for 8 rooms")));
}

/// How long each runner has stood where it is.
class StillnessWatch {
public:
    // Answers how many seconds the runner has stayed within half a metre of its remembered place.
    // It has to be called every frame, since movement between calls goes unseen.
    float Note(const ParkourBot& bot) {
        // One that is leaving may come back from the pool at the same place.
        if (!bot.IsConnected()) {
            stands.erase(&bot);
            return 0;
        }
        // try_emplace stores the place and time only at the first sight of a runner. Later calls
        // get the stored pair, and both names refer into the map, so assigning to them updates it.
        auto& [place, since] = stands.try_emplace(&bot, bot.Object().Position(), Time::Now()).first->second;
        // The distance is taken from the remembered place and not from the last frame, so slow
        // movement adds up: at 0.1 m a frame the place is renewed on the sixth.
        if (glm::distance(place, bot.Object().Position()) > 0.5f) {
            place = bot.Object().Position();
            since = Time::Now();
        }
        return Time::Now() - since;
    }

private:
    std::map<const ParkourBot*, std::pair<Vector3, double>> stands;
};

TEST_F(Race, InTenMinutesOfEveryChapterNoRunnerIsStuckAndNothingPilesUp) {
    Reboot();
    for (ChapterData_VKT* chapter : DataManagerC_VKT::Ins()->Worlds->Datas) {
        SCOPED_TRACE(chapter->Name);
        WorldLoaderC_VKT::Ins()->LoadWorld(*chapter);
        Play(1.5f);
        if (areas().TotalArea() == 0) continue;

        framesPerSecond = 20;
        // At 20 frames per second this is 16 / 20 = 0.8 s.
        const float decision = 16.0f / framesPerSecond;
        StillnessWatch watch;
        glm::ivec3 most[2];
        for (int frame = 0; frame < 600 * framesPerSecond; ++frame) {
            // The areas take turns, with no player to lead the runners through them.
            if (frame % (10 * framesPerSecond) == 0 && race().GetActiveBots().size() < 6) {
                // A turn lasts 200 frames, so frame 600 gives stage 3. The remainder keeps stage
                // below the last index, so that stage + 1 is still an area; LastAreaIndex must not
                // be 0.
                const int stage = frame / (10 * framesPerSecond) % areas().LastAreaIndex();
                race().CreateBot({stage, stage + 1});
            }
            Step();
            for (const ParkourBot* bot : race().GetActiveBots()) {
                const float longest = std::max(bot->Config().maxTimeRest, bot->Config().timeRevive);
                // A runner may rest or wait for its revival, whichever is longer, and then gets
                // two decisions more, 1.6 s, to move on.
                ASSERT_LE(watch.Note(*bot), longest + 2 * decision) << testing::PrintToString(bot->Object().Position());
            }
            // Frames 0 to 5999 go to the first half and 6000 to 11999 to the second. glm::max
            // works on each component, so objects, tweens and routines each keep their own peak.
            glm::ivec3& counts = most[frame / (300 * framesPerSecond)];
            counts = glm::max(counts, {Scene::ObjectCount(), Tweens::Count(), Routines::Count()});
        }
        // The pools may yet gain a spare model or puff.
        EXPECT_LE(most[1].x, most[0].x + 100);
        // Peaks of the two halves are compared because a steady leak keeps raising the second,
        // while a busy moment can occur in either.
        EXPECT_LE(most[1].y, most[0].y + 10);
        EXPECT_LE(most[1].z, most[0].z + 10);
    }
}

}  // namespace
