/*
 * Plays the game from outside through driver commands and reads the JSON-like answers. Tours check
 * that it can be finished, at several frame rates and across relaunches; random play looks for
 * errors and dead ends. The remaining tests compare repeated runs, watch objects and heap over
 * many room loads, inspect pooled runners, and feed in broken content. Each test builds its own
 * simulation, so nothing but a shared save folder links one run to the next.
 */
#include <malloc.h>

#include <fstream>

#include <gmock/gmock.h>

#include "driver/commands.h"
#include "driver/simulation.h"
#include "engine/scene/scene.h"
#include "player/character/character_model.h"
#include "racebots/jumper_bot.h"

using testing::HasSubstr;

namespace {

constexpr size_t RoomsInTheGame = 24;
constexpr int MostDeathsInATour = 3;

/// Carries out a driver command that must succeed.
Value Do(Simulation& game, const std::string& command) {
    // A failed command comes back as an answer with an "error" entry; throwing here ends the test
    // at the command that caused it.
    Value answer = Execute(game, command);
    if (answer.Find("error")) throw std::runtime_error(command + ": " + answer.ToJson());
    return answer;
}

double Count(Simulation& game, const std::string& what) { return Do(game, "state")[what].Number(); }

int DeathsIn(const Value& tour) {
    int deaths = 0;
    for (const Value& room : tour["rooms"].Items()) deaths += room["deaths"].Number();
    return deaths;
}

class TourAt : public testing::TestWithParam<int> {};

TEST_P(TourAt, FinishesTheGameFromAFreshSave) {
    // One parameter serves as both seed and frame rate, so the three tours differ in both.
    Simulation game{{.seed = uint64_t(GetParam()), .framesPerSecond = GetParam()}};
    const Value tour = Do(game, "tour");
    EXPECT_TRUE(tour["finished"].Flag());
    EXPECT_EQ(tour["rooms"].Items().size(), RoomsInTheGame);
    EXPECT_LE(DeathsIn(tour), MostDeathsInATour);
    EXPECT_EQ(Count(game, "errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TourAt, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST(TourInLegs, FinishesTheGameThoughItIsRelaunchedInEveryRoom) {
    // Declared outside the loop: each pass builds a new game, and the folder is what carries the
    // progress over.
    const TemporaryFolder saves;
    std::set<std::string> played;
    int deaths = 0;
    for (bool finished = false; !finished;) {
        Simulation game{{.dataFolder = saves.Path()}};
        const Value leg = Do(game, "tour 1");
        // `insert` reports false for a room already played. This also ends the loop if the
        // progress goes backwards, where it might otherwise run for ever.
        ASSERT_TRUE(played.insert(leg["rooms"].Items()[0]["id"].Text()).second) << "back in " << leg.ToJson();
        deaths += DeathsIn(leg);
        finished = leg["finished"].Flag();
        Do(game, "step 1");
        EXPECT_EQ(Count(game, "errors"), 0);
    }
    EXPECT_EQ(played.size(), RoomsInTheGame);
    EXPECT_LE(deaths, MostDeathsInATour);
}

class MonkeyWithSeed : public testing::TestWithParam<int> {};

TEST_P(MonkeyWithSeed, NeitherBreaksTheGameNorGetsStuck) {
    Simulation game{{.seed = uint64_t(GetParam())}};
    const Value report = Do(game, "monkey 150");
    EXPECT_EQ(report["stuck"].Number(), 0);
    EXPECT_EQ(report["errors"].Number(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixed, MonkeyWithSeed, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST(WholeGame, TheSameSeedAndScriptGiveTheSameStatesAndSavedValues) {
    // Joins the answers of a fixed script into one text, so that a single comparison covers the
    // states along the way and the saved values at the end.
    const auto play = [](uint64_t seed) {
        Simulation game{{.seed = seed}};
        std::string story;
        for (const char* command : {"run", "monkey 20", "state", "monkey 20", "state", "prefs"})
            story += Do(game, command).ToJson();
        return story;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed must change the story, or the equality above would prove little.
    EXPECT_NE(play(8), first);
}

TEST(WholeGame, ThirtyWorldLoadsLeaveObjectsAndMemoryFlat) {
    Simulation game{{}};
    struct Level {
        double objects = 0, heapBytes = 0;
    };
    // Returns the peaks, not the last readings. Five laps of three rooms make 15 loads, and the
    // two calls together make 30.
    const auto afterLaps = [&](int laps) {
        Level most;
        for (int lap = 0; lap < laps; ++lap) {
            for (const std::string room : {"foundry_1", "cloud_garden_1", "harbour_1"}) {
                Do(game, "room " + room);
                Do(game, "run 0.5");
            }
            // `uordblks` is glibc's figure for the heap bytes in use.
            most = {std::max(most.objects, Count(game, "objects")),
                    std::max<double>(most.heapBytes, mallinfo2().uordblks)};
        }
        return most;
    };
    // Pools and caches fill during the first laps; which skins the runners wear moves the counts a little.
    const Level early = afterLaps(5), late = afterLaps(5);
    // Allows a twentieth more: a peak of 2000 objects may grow to 2100.
    EXPECT_LE(late.objects, early.objects * 1.05);
    EXPECT_LE(late.heapBytes, early.heapBytes * 1.05);
}

TEST(WholeGame, RunnersBackInThePoolKeepNoSkinModelAwayFromIt) {
    Simulation game{{}};
    int idleRunners = 0;
    for (int lap = 0; lap < 6; ++lap) {
        for (const std::string room : {"foundry_1", "harbour_1"}) {
            Do(game, "room " + room);
            Do(game, "run 2");
            for (const JumperBot_VKT* bot : Scene::FindAll<JumperBot_VKT>(true)) {
                // Runners still in play may wear a model; the rule is for those that were given
                // back.
                if (!bot->IsInPool()) continue;
                ++idleRunners;
                EXPECT_TRUE(bot->Object().GetAllInChildren<CharacterModel_VKT>(true).empty()) << "lap " << lap;
            }
        }
    }
    // Without an idle runner the check above would never have run, and the test would pass for
    // nothing.
    EXPECT_GT(idleRunners, 0);
}

TEST(WholeGame, FaultyContentStopsTheStartWithItsFileAndLine) {
    const TemporaryFolder content;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it. The misspelt key stands on its second line, hence the ":2" expected below.
    std::ofstream{content.Path() / "Broken.yaml"} << "name: Broken\nBoxCollider: {sise: 1}\n";
    EXPECT_THAT([&] { Simulation({.content = {content.Path()}}); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Broken.yaml:2")));
}

}  // namespace
