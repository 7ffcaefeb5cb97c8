#include "framework/core/game_extensions.h"

#include "framework/core/vibrator.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension;

TEST_F(Stage, OnlyTheFirstLaunchOfALaterDayCountsAsANewDay) {
    const std::tuple<DateTime, bool, int> launches[] = {
        {DateTime::Of(2026, 12, 31, 12), true, 1},
        {DateTime::Of(2026, 12, 31, 12, 5), false, 1},
        {DateTime::Of(2027, 1, 1, 12), true, 2},
        {DateTime::Of(2026, 12, 30, 12), false, 2},
    };
    for (const auto& [date, isFirst, days] : launches) {
        device.launchTime = date.ToUtc();
        Relaunch();
        GameExtensions::OnGameStart();
        EXPECT_EQ(GameExtensions::IsFirstSessionInDay(), isFirst);
        EXPECT_EQ(PlayerDatas::DayLogin(), days);
    }
    EXPECT_EQ(device.targetFrameRate, device.refreshRate);
    EXPECT_FALSE(device.screenMaySleep);
}

TEST_F(Stage, TheAppIsMarkedRatedOnlyOnceItsStorePageIsOpen) {
    device.opensUrls = false;
    GameExtensions::OpenGoogleStore();
    EXPECT_FALSE(PlayerDatas::IsRatedApp());

    device.opensUrls = true;
    GameExtensions::OpenGoogleStore();
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    EXPECT_THAT(device.openedUrls,
                testing::ElementsAre("https://store.example/store/apps/details?id=com.lumo.parkour"));
}

TEST_F(Stage, VibrationKeepsToItsSetting) {
    for (bool allowed : {false, true}) {
        PlayerDatas::SetCanVibrate(allowed);
        Vibrator::SoftVibrate();
        Vibrator::MediumVibrate();
    }
    EXPECT_THAT(device.haptics, testing::ElementsAre(HapticType::SoftImpact, HapticType::MediumImpact));
}

}  // namespace
