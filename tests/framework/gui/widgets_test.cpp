/*
 * Checks single widgets: buttons, settings controls, the timer, canvas fitting, the frame rate
 * readout and speech. Show wraps the given YAML in a canvas and takes one step, after which a test
 * changes time, touches or device values and reads the result. Shown reads the first text found,
 * so those tests keep to a single label.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_settings.h"
#include "framework/core/lumo_e_manager.h"
#include "framework/core/player_datas.h"
#include "framework/gui/button_scale.h"
#include "framework/gui/speech.h"
#include "framework/gui/timer.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension;
using namespace LumoExtension::Audio;
using namespace LumoExtension::GUI;

class Widgets : public Stage {
protected:
    void Show(const std::string& children) {
        Load("- {use: Kit/UI/Canvas, children: [" + children + "]}");
        Step();
    }
    const std::string& Shown() { return First<Text>().GetText(); }

    int finished = 0;
    const Callback finish = [this] { ++finished; };
};

TEST_F(Widgets, AButtonShrinksOnlyWhileItIsHeldAndInteractable) {
    Show("{use: Kit/UI/Button}");
    const auto settledScale = [this] {
        Play(0.5f);
        return Find("Face").LocalScale().x;
    };
    Finger(TouchEvent::Kind::Down, {640, 360});
    EXPECT_NEAR(settledScale(), 0.9f, 1e-4f);
    // The finger is still down. Switching the object off and on has to drop the held state, or the
    // button would stay small.
    Find("Button").SetActive(false);
    Find("Button").SetActive(true);
    EXPECT_NEAR(settledScale(), 1, 1e-4f);

    First<Button>().SetInteractable(false);
    // The first touch was not lifted, so this one goes by another number.
    Finger(TouchEvent::Kind::Down, {640, 360}, 1);
    EXPECT_NEAR(settledScale(), 1, 1e-4f);
}

TEST_F(Widgets, SettingsControlsShowWhatIsSavedAndSaveOnlyChanges) {
    constexpr auto music = AudioMixerGroupType::BgMusic;
    LumoAudioSettings::SetVolumn(music, 0.8f);
    LumoAudioSettings::SetOn(music, false);
    Show(R"({use: Kit/UI/Toggle, name: Music, anchor: Left, AudioToggle: {mixerType: BgMusic}},
            {use: Kit/UI/Toggle, name: Buzz, anchor: Right, VibrateToggler: {}},
            {use: Kit/UI/Slider, AudioSettingSlider: {mixerType: BgMusic, slider: .}})");
    // A group that is off is shown as 0 although 0.8 is saved. Showing it must not save the 0,
    // which is why the volume is still 0.8 once the toggle turns the group on.
    EXPECT_EQ(First<Slider>().GetValue(), 0);

    Tap("Music");
    EXPECT_FLOAT_EQ(LumoAudioSettings::GetVolumn(music), 0.8f);
    EXPECT_EQ(Find("Music").GetInChildren<Image>()->GetSprite()->Path(), "Sprites/UI/SwitchOn");
    // The tap lands in the middle of the slider, which is 0.5.
    Tap("Slider");
    EXPECT_FLOAT_EQ(LumoAudioSettings::GetVolumn(music), 0.5f);
    Tap("Buzz");
    EXPECT_FALSE(PlayerDatas::CanVibrate());
}

TEST_F(Widgets, ATimerCountsWhileHiddenAndPausedAndCanBeHeldOrReplaced) {
    Show("{use: Kit/UI/Label, active: false, Timer: {type: minute}}");
    LumoEManager::Ins()->Pause();
    Timer& timer = First<Timer>();
    // The next CountDown takes this one's place, so its callback must not run.
    timer.CountDown(1, [] { ADD_FAILURE() << "it was replaced"; });
    timer.CountDown(3, finish);
    timer.StopCountDown();
    // The count is held, so 5 s pass without effect. After it continues, the label being hidden
    // and the game being paused do not stop it.
    Play(5);
    EXPECT_EQ(Shown(), "00:03");
    timer.ContinueCountDown();
    Play(1.5f);
    EXPECT_EQ(finished, 0);
    Play(1);
    // The count of 3 is over within 2.5 s and leaves 00:01 on the label; it does not go on to
    // 00:00.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), "00:01");

    // A count of 0 reports inside the call itself, without waiting for a frame.
    timer.CountDown(0, finish);
    EXPECT_EQ(finished, 2);
    timer.CountDown(2, finish);
    // A destroyed timer takes its callback with it, so the total stays at 2.
    timer.Object().Destroy();
    Play(3);
    EXPECT_EQ(finished, 2);
}

TEST_F(Widgets, TheSafeAreaFollowsTheDevice) {
    Show("{use: Kit/UI/SafeArea}");
    device.safeArea = Rect{{80, 0}, {1120, 720}};
    Step();
    EXPECT_EQ(Get<RectTransform>("SafeArea").ScreenRect(), device.safeArea);
}

TEST_F(Widgets, AnAutoMatchedCanvasKeepsItsHeightOnAWideScreen) {
    device.screen = {1920, 1440};
    Load("- {use: Kit/UI/Canvas, AutoMatchCanvas: {}}");
    // Height decides the scale: 1440 / 720 = 2, so the width comes to 1920 / 2 = 960.
    EXPECT_EQ(First<RectTransform>().Size(), Vector2(960, 720));
}

TEST_F(Widgets, TheFrameRateReadoutCountsASecondsFrames) {
    framesPerSecond = 30;
    Show("{use: Kit/UI/Label, FpsLogger: {showFps: true, fpsText: .}}");
    Play(2.5f);
    // A second measured in whole frames may take in one frame more, so 31 is accepted too.
    EXPECT_THAT(Shown(), testing::MatchesRegex("FPS: 3[01]"));
    EXPECT_EQ(First<Text>().GetColor(), (Color{1, 0, 0}));
}

TEST_F(Widgets, SpeechTypesItsLinesAndATapHurriesIt) {
    Show("{use: Kit/UI/Button, Speech: {mainButton: ., speechText: Label, timeDoText: 0.1}}");
    First<Speech>().StartConversation({"Hello_there", "Jump", "Bye"}, finish);
    // At 0.1 s a letter, 0.5 s types the 5 letters of "Hello".
    Play(0.5f);
    EXPECT_EQ(Shown(), "Hello");
    // A tap in mid-line completes the line, and the underscore becomes a line break. The next tap,
    // on a full line, moves on to "Jump".
    Tap("Button");
    EXPECT_EQ(Shown(), "Hello\nthere");
    Tap("Button");
    Play(1.3f);
    EXPECT_EQ(Shown(), "Jump");
    // "Jump" is typed in 0.4 s and still stands at 1.3 s. By 1.9 s it has given way to "Bye"
    // without a tap, with time for its 3 letters.
    Play(0.6f);
    EXPECT_EQ(Shown(), "Bye");
    Play(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Find("Button").ActiveSelf());
}

}  // namespace
