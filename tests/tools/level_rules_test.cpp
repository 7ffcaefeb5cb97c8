/*
 * Writes small worlds with one deliberate mistake each and checks that `CheckLevelRules` reports
 * it. A bare world gives the findings to compare with.
 */
#include "check/level_rules.h"

#include "support/playground.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using LevelRules = Playground;

// That the game's own content keeps every rule is the test `Content`.
TEST_F(LevelRules, ReportWhatAWorldGetsWrong) {
    // Each pair is a world's objects and a part of the finding they must cause. The repeated
    // pickup, for example, varies only its x, so both copies carry the ID harbour_1_a.
    const std::pair<std::string, std::string> mistakes[] = {
        {"- {use: Kit/Traps/Spikes, at: [0, 0, 0]}", "reaches the start point of harbour_1"},
        {"- {repeat: 2, use: Kit/Pickups/Exp, id: harbour_1_a, at: [$i * 5, 0, 9]}",
         "harbour_1_a: this ID is used twice"},
        {"- {use: Kit/Things/Item, id: stray, at: [0, 0, 9]}", "does not list stray"},
        {"- {use: Kit/Pickups/Exp, id: small, at: [0, 0, 9], scale: 0.3}", "Exp: a trigger is at least 1 m thick"},
    };
    WriteWorld("Harbour");
    const std::vector<std::string> before = CheckLevelRules();
    EXPECT_THAT(before, Contains(HasSubstr("a room needs a route")));
    EXPECT_THAT(before, Contains(HasSubstr("a world needs a gate")));

    for (const auto& [objects, finding] : mistakes) {
        // Had the bare world caused this finding as well, the check below would prove nothing
        // about the mistake.
        EXPECT_THAT(before, Not(Contains(HasSubstr(finding))));
        WriteWorld("Harbour", objects);
        Relaunch();
        EXPECT_THAT(CheckLevelRules(), Contains(HasSubstr(finding)));
    }
}

}  // namespace
