/*
 * Plays the game through the driver's text commands and checks the state they answer with: the
 * race list, the world and the room. The commands go through `Do`, so the tests only look at
 * answers that are not errors.
 */
#include <gmock/gmock.h>

#include "driver/commands.h"
#include "driver/simulation.h"

namespace {

// An answer with an `error` entry becomes an exception, so a refused command ends the test there
// and names itself.
Value Do(Simulation& game, const std::string& command) {
    Value answer = Execute(game, command);
    if (answer.Find("error")) throw std::runtime_error(command + ": " + answer.ToJson());
    return answer;
}

TEST(DriverState, TheRaceIsTheRankListAsShownAndANewWorldPutsThePlayerFirstStageAgain) {
    Simulation game{{}};
    Do(game, "room harbour_8");
    Do(game, "run");
    const Value state = Do(game, "step 200");
    ASSERT_EQ(state["world"].Text(), "foundry");

    std::vector<double> stages;
    int players = 0;
    for (const Value& row : state["race"].Items()) {
        stages.push_back(row["stage"].Number());
        if (row["player"].Flag()) {
            ++players;
            EXPECT_EQ(row["stage"].Number(), 1);
            EXPECT_EQ(row["name"].Text(), "");
        } else {
            EXPECT_NE(row["name"].Text(), "");
        }
    }
    EXPECT_EQ(players, 1);
    ASSERT_GT(stages.size(), 1u);
    // Not ascending but falling, with equal stages allowed: 3, 2, 2, 1 would pass.
    EXPECT_TRUE(std::ranges::is_sorted(stages, std::greater{}));
    EXPECT_LE(stages.front(), 3) << "runners join near the player";
}

TEST(DriverState, BackInAnEarlierRoomTheDriverPlaysThatRoom) {
    Simulation game{{}};
    Do(game, "room harbour_4");
    EXPECT_EQ(Do(game, "run")["room"].Text(), "harbour_5");
    // Room 5 stays unlocked after going back, yet the next run has to lead to room 3, not on from
    // the furthest room.
    EXPECT_EQ(Do(game, "room harbour_2")["room"].Text(), "harbour_2");
    EXPECT_EQ(Do(game, "prefs")["FEATURE_UNLOCKED_harbour_5"].ToJson(), "1")
        << "a run ends as the game reaches the room";
    EXPECT_EQ(Do(game, "run")["room"].Text(), "harbour_3");
    EXPECT_EQ(Do(game, "run")["room"].Text(), "harbour_4");
}

}  // namespace
