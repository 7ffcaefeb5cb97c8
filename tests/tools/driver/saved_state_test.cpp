/*
 * Checks through driver commands that `prefs` shows saved values in their short form and with
 * their type, and that `events` hands out each event once.
 */
#include <gmock/gmock.h>

#include "driver/commands.h"
#include "driver/simulation.h"
#include "engine/platform/prefs.h"

using testing::HasSubstr;

namespace {

TEST(DriverReports, ListTheSavedValuesAndEachEventOnce) {
    Simulation game{{}};
    Execute(game, "step 30");
    Prefs::SetFloat("fraction", 0.1f);

    const Value prefs = Execute(game, "prefs");
    EXPECT_EQ(prefs["fraction"].ToJson(), "0.1");
    // These two differ in type: one holds the number 3, the other a text, hence the quotes inside
    // the JSON.
    EXPECT_EQ(prefs["level_show_inter_remote_int"].ToJson(), "3");
    EXPECT_EQ(prefs["level_show_inter_remote_string"].ToJson(), R"("3")");

    EXPECT_THAT(Execute(game, "events").ToJson(), HasSubstr(R"({"name":"login","params":{}})"));
    EXPECT_EQ(Execute(game, "events").ToJson(), R"({"events":[]})");
}

}  // namespace
