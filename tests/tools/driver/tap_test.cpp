/*
 * Opens the rating popup and checks that `FindTapPoint` turns a path of screen and member into the
 * middle of the right rectangle, and throws `CommandError` for paths it cannot resolve.
 */
#include "driver/tap.h"

#include "driver/arguments.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/game_extensions.h"
#include "support/stage.h"

namespace {

TEST_F(Stage, ATapFindsAFieldAListsFirstEntryOrAnObjectOnShow) {
    // The same path is good further down; here it must fail because the popup is not open yet.
    EXPECT_THROW(FindTapPoint("RateGUI.closeButton"), CommandError);
    LumoExtension::GameExtensions::RateApp();
    Play(0.5f);
    for (auto [member, object] : {std::pair{"closeButton", "Close"}, {"stars", "Star 0"}, {"Star 3", "Star 3"}}) {
        EXPECT_EQ(FindTapPoint(std::string{"RateGUI."} + member), Get<RectTransform>(object).ScreenRect().Center());
    }
    for (const char* faulty : {"RateGUI", "Nothing.closeButton", "RateGUI.minStar", "RateGUI.closeButtons"}) {
        EXPECT_THROW(FindTapPoint(faulty), CommandError) << faulty;
    }
}

}  // namespace
