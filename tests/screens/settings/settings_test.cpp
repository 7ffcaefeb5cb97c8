/*
 * Checks the settings popup and the screens around it: restarting, completing the game and
 * choosing a role. Changes are made by touch and then read back from the stored settings, after a
 * reboot where it matters that they last. The time scale tells whether a popup holds the game
 * still, so most tests follow it from the opening to the close.
 */
#include "data/records/shop_data.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "framework/audio/audio_settings.h"
#include "framework/core/player_datas.h"
#include "screens/settings/restart_guis.h"
#include "screens/settings/select_role_gui.h"
#include "screens/settings/setting_gui.h"
#include "support/screen_stage.h"
#include "world/flow/gameplay_manager.h"

namespace {

using namespace LumoExtension::Audio;
using LumoExtension::GUI::GUIController;

class SettingScreens : public ScreenStage {
protected:
    SettingScreens() { Boot(); }

    void OpenSettings() {
        TapField("PlayGUIC_VKT.pauseButton");
        EXPECT_TRUE(AwaitScreen<SettingGUI_VKT>());
    }
    // Presses the middle of the slider and lets go the given number of pixels to the side. 200 is
    // enough to reach either end.
    void Slide(const std::string& slider, float pixels) {
        const Vector2 middle = Get<RectTransform>(slider).ScreenRect().Center();
        Finger(TouchEvent::Kind::Down, middle);
        Finger(TouchEvent::Kind::Up, middle + Vector2(pixels, 0));
    }
};

TEST_F(SettingScreens, ChangesAreKeptUntilARestartWhichAsksFirst) {
    OpenSettings();
    for (const char* toggle : {"SoundToggle", "MusicToggle", "VibrationToggle"}) Tap(toggle);
    Slide("FovSlider", 200);
    Slide("SensitivitySlider", -200);
    // All is read after a reboot, so a change that was never saved would show here.
    Reboot();
    EXPECT_FALSE(LumoAudioSettings::IsOn(AudioMixerGroupType::SFX));
    EXPECT_FALSE(LumoAudioSettings::IsOn(AudioMixerGroupType::BgMusic));
    EXPECT_FALSE(LumoExtension::PlayerDatas::CanVibrate());
    EXPECT_EQ(Data().SensitiveSeting(), 0);

    // Keeping comes first: the second round finds the slider still at 1 and then confirms, which
    // puts it back to 0.5.
    for (const char* answer : {"KeepButton", "ConfirmButton"}) {
        OpenSettings();
        EXPECT_EQ(Get<Slider>("FovSlider").GetValue(), 1);
        TapField("SettingGUI_VKT.restartGameButton");
        ASSERT_TRUE(AwaitScreen<RestartGameGUI_VKT>());
        // The question holds the game still, and either answer has to let it run again.
        EXPECT_EQ(Time::Scale(), 0);
        Tap(answer);
        Play(3);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_THAT(TakeEvents(), testing::Contains(R"(restart_game {"room_id":"harbour_1"})"));
    OpenSettings();
    EXPECT_EQ(Get<Slider>("FovSlider").GetValue(), 0.5f);
}

TEST_F(SettingScreens, ThePopupHoldsAtMostOnePause) {
    OpenSettings();
    // The popup is already open, so this must not add a second pause that one close would leave
    // behind.
    GUIController::Ins()->Open<SettingGUI_VKT>();
    GUIController::Ins()->Close<SettingGUI_VKT>();
    EXPECT_EQ(Time::Scale(), 1);
    GUIController::Ins()->Close<SettingGUI_VKT>();
    Play(1);
    OpenSettings();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SettingScreens, AWorldOpensTheCompletionScreenByAnEventAndItStartsOver) {
    // The finale is inactive at first and is opened only by the button's event, as a world would
    // do it.
    Load(R"(
- {use: GUI/CompleteGameGUI_VKT, name: Finale, active: false}
- use: Kit/UI/Canvas
  order: 20
  children: [{use: Kit/UI/Button, name: Finish, ButtonScale: {OnClick: [{target: Finale, call: CompleteGameGUI_VKT.Open}]}}])");
    Step();
    // 3725 s are 62 minutes and 5 seconds; minutes go on past 60 and don't turn into hours.
    GameplayManager_VKT::Ins()->SetPlayTime(3725);
    Tap("Finish");
    Play(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Words(Find("Finale")), testing::HasSubstr("Total Time: 62:05"));

    TapField("CompleteGameGUI_VKT.restartButton");
    Play(3);
    EXPECT_TRUE(Autopilot::PlayerHasControl());
    // The clock has started again from zero, so only the seconds since the restart are on it.
    EXPECT_LT(GameplayManager_VKT::Ins()->PlayTime(), 5);
}

TEST_F(SettingScreens, ChoosingARoleWearsItsSkin) {
    GUIController::Ins()->Open<SelectRoleGUI_VKT>();
    Play(1);
    // The last role is taken, and its skin must then be the one in use.
    Tap(Scene::FindAll<SelectRoleButton_VKT>().back()->Object());
    Play(1);
    EXPECT_EQ(Data().ShopSkins->UsingID(), "skin_maple");
    EXPECT_TRUE(Data().IsSelectedView());
    EXPECT_FALSE(IsOpen<SelectRoleGUI_VKT>());
}

}  // namespace
