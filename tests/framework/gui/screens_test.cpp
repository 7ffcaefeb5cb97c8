/*
 * Checks full-screen GUI flows: opening and closing popups, the rate dialog, the transition
 * curtain and the click tutorial. Tests open a screen through its controller or extension, advance
 * time with Play or Step, tap objects by name, and compare hooks, callback counts and the time
 * scale. The scale is the shared state to watch, as popups and the tutorial set it to 0 and have
 * to give it back. Animations run on while it is 0.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/game_extensions.h"
#include "framework/core/lumo_e_manager.h"
#include "framework/core/player_datas.h"
#include "framework/gui/click_tutorial.h"
#include "framework/gui/gui_controller.h"
#include "framework/gui/rate_gui.h"
#include "framework/gui/transition_gui.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension;
using namespace LumoExtension::GUI;
using testing::ElementsAre;

// Logs its hooks into one string, so a missing, doubled or misplaced report shows. OnClosed passes
// the call on to the base class before it adds its own entry.
struct FirstPopup : BasePauseGUI {
    void OnOpened() override { hooks += "opened "; }
    void OnClosed() override {
        BasePauseGUI::OnClosed();
        hooks += "closed ";
    }
    std::string hooks;
};

struct SecondPopup : FirstPopup {
    // The sub path goes between GUI/ and the class name, hence the template at
    // GUI/More/SecondPopup.yaml.
    static constexpr GUISubPathAttribute SubPath{"More/"};
};

class Screens : public Stage {
protected:
    Screens() {
        classes.Add<FirstPopup, SecondPopup>();
        WriteContent("GUI/FirstPopup.yaml", "{use: Kit/UI/Popup, FirstPopup: {closeButtons: [Close]}}");
        // This template differs from the first on purpose: it is stored inactive and closes
        // without an animation, so tests that use both cover each way.
        WriteContent("GUI/More/SecondPopup.yaml",
                     "{use: Kit/UI/Popup, active: false, SecondPopup: {}, GUIAnim: {skipCloseAnim: true}}");
    }

    GUIController& gui = *GUIController::Ins();
    int finished = 0;
    const Callback finish = [this] { ++finished; };
};

TEST_F(Screens, APopupPausesIgnoresTapsWhileItMovesAndIsMadeOnce) {
    FirstPopup& popup = *gui.Open<FirstPopup>();
    popup.OnClose(finish);
    EXPECT_EQ(popup.Object().Name(), "FirstPopup");
    // The popup is still moving in, so this tap is ignored and the game stays paused.
    Tap("Close");
    EXPECT_EQ(Time::Scale(), 0);

    Play(0.5f);
    EXPECT_EQ(popup.hooks, "opened ");
    Tap("Close");
    // The game resumes as soon as closing starts, while the object stays active until the
    // animation ends and OnClosed is reported.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(popup.Object().ActiveSelf());
    Play(0.5f);
    EXPECT_EQ(popup.hooks, "opened closed ");
    EXPECT_FALSE(popup.Object().ActiveSelf());
    EXPECT_FALSE(BasePopupGUI::HasOpeningPopup());

    // Closing a closed popup gives the same instance and does not report a second time.
    EXPECT_EQ(gui.Close<FirstPopup>(), &popup);
    EXPECT_EQ(finished, 1);
}

TEST_F(Screens, TheGameResumesWhenTheLastPopupCloses) {
    // Closing a popup that was not opened must not count, and opening one twice must count once.
    // Otherwise the game would resume here with SecondPopup still open, or stay paused after
    // HideAllGUI.
    gui.Close<SecondPopup>();
    gui.Open<FirstPopup>();
    gui.Open<FirstPopup>();
    gui.Open<SecondPopup>();
    gui.Close<FirstPopup>();
    EXPECT_EQ(Time::Scale(), 0);
    gui.HideAllGUI();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Screens, AnOvertakenOpenOrCloseNeverReports) {
    FirstPopup& first = *gui.Open<FirstPopup>();
    SecondPopup& second = *gui.Open<SecondPopup>();
    // Three steps are too few for either animation to finish. The first popup's opening is cut off
    // by the close, and that close by the new Open, so one "opened" is all it reports.
    Step(3);
    gui.HideAllGUI();
    Step(3);
    first.Open();
    Play(1);
    EXPECT_EQ(first.hooks, "opened ");
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_EQ(second.hooks, "closed ") << "even when the close is not animated";
}

TEST_F(Screens, AMissingTemplateIsAnErrorLine) {
    // A local class that has no template, so Open must return null and log a single line.
    struct Nowhere : BaseGUI {};
    EXPECT_EQ(gui.Open<Nowhere>(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("[GuiController] Cant find Nowhere.")));
    EXPECT_THAT(BaseGUIExtension::AllImplements(), testing::IsSupersetOf({"FirstPopup", "RateGUI"}));
}

TEST_F(Screens, TheRateDialogAsksTwiceAndOnlyAGoodRatingOpensTheStore) {
    std::vector<int> ratings;
    RateGUI::OnRate.Subscribe(this, [&](int stars) { ratings.push_back(stars); });
    GameExtensions::RateApp(finish);
    Play(0.5f);
    Tap("Star 2");
    // The dialog has already taken a rating, so this second star adds nothing. Stars are numbered
    // from 0: "Star 2" reports 3.
    Tap("Star 4");
    EXPECT_EQ(finished, 0);
    Play(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(PlayerDatas::IsRatedApp());

    // One of these four calls opens the dialog and holds its callback back; the other three report
    // at once, which takes the count from 1 to 4.
    for (int i = 0; i < 4; ++i) GameExtensions::RateApp(finish);
    EXPECT_EQ(finished, 4);
    Play(0.5f);
    Tap("Star 3");
    Tap("Close");
    Play(1);
    EXPECT_EQ(finished, 5);
    // 3 is from the first dialog; the second gives 4 for "Star 3" and then 0 for closing. The 4
    // opened the store, the 3 did not, so there is one address.
    EXPECT_THAT(ratings, ElementsAre(3, 4, 0));
    EXPECT_THAT(device.openedUrls, ElementsAre("https://store.example/store/apps/details?id=com.lumo.parkour"));

    // Even with the count back at 0 the call reports at once instead of asking, so the count alone
    // does not decide.
    PlayerDatas::SetRateCount(0);
    GameExtensions::RateApp(finish);
    EXPECT_EQ(finished, 6);
}

TEST_F(Screens, TheCurtainBlocksTouchesUntilItStartsToClear) {
    Load("- use: Prefabs/Transition");
    LumoEManager::Ins()->Pause();
    std::vector<std::pair<float, bool>> seen;
    // Records how opaque the curtain is and whether a touch near the corner hits anything at that
    // moment.
    const Callback look = [&] { seen.emplace_back(First<Image>().GetColor().a, Pointers::Raycast({9, 9})); };
    TransitionGUI::Ins()->ShowTransition().OnOpenComplete(look).OnClose(look).OnFinish(look);
    ASSERT_TRUE(PlayUntil([&] { return seen.size() == 2; }));
    // OnClose has just seen the touch blocked; right after it the touch passes, although the
    // curtain is still showing.
    EXPECT_EQ(Pointers::Raycast({9, 9}), nullptr);
    EXPECT_TRUE(TransitionGUI::Ins()->IsShowing());
    Play(1);

    // The second run is given no callbacks, and seen stays at three entries: those of the first
    // run are not kept.
    TransitionGUI::Ins()->ShowTransition();
    Play(2);
    EXPECT_THAT(seen, ElementsAre(std::pair{1, true}, std::pair{1, true}, std::pair{0, false}));
    EXPECT_FALSE(TransitionGUI::Ins()->IsShowing());
}

TEST_F(Screens, AClickTutorialPausesUntilItEndsAndLetsOnlyItsButtonBePressed) {
    Load(R"(
- use: Kit/UI/Canvas
  children:
    - {use: Kit/UI/Button, name: Shown, anchor: BottomRight}
    - {use: Kit/UI/Button, name: Other, anchor: TopLeft, ButtonScale: {OnClick: [{target: ., call: SetActive, with: false}]}}
)");
    const auto show = [this] {
        LumoEManager::Ins()->ShowClickTutorial(Get<Canvas>("Canvas"), Get<Button>("Shown"), finish);
    };
    // Destroying the canvas has to come last, as the other endings leave it for the next round to
    // reactivate.
    const std::vector<Callback> endings = {
        [this] { Tap("Shown"); },
        [this] { Find("Canvas").SetActive(false); },
        [this] { Find("Canvas").Destroy(); },
    };
    for (const Callback& end : endings) {
        finished = 0;
        Find("Canvas").SetActive(true);
        show();
        // Showing the tutorial again while it runs must not make the callback fire twice.
        show();
        Tap("Other");
        EXPECT_TRUE(Find("Other").ActiveSelf());
        EXPECT_EQ(Time::Scale(), 0);
        end();
        Step();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Scene::FindFirst<ClickTutorial>(), nullptr);
    }
}

}  // namespace
