/*
 * Runs the advert manager on a bare stage against the embedded adverts, whose outcome a test can
 * set for each format. What happens is read from three records: `shown` collects the manager's
 * success events, `results` the answers to reward requests, and the log the failed loads. Most
 * tests first get past the launch's own app-open advert with LaunchIntoPlay, so that `shown` holds
 * just what they asked for.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "sdk/ad_card.h"
#include "sdk/embedded_adverts.h"
#include "services/ads/ad_saved_settings.h"
#include "support/stage.h"

using API::Ads::AdManager;
using Sdk::AdFormat;
using Sdk::AdOutcome;
using testing::ElementsAre;

namespace {

class Adverts : public Stage {
protected:
    // Subscribing before any launch lets `shown` catch the launch's own advert too.
    Adverts() {
        AdManager::OnShowAdsSucess.Subscribe(this, [this](const std::string& kind, const std::string& placement) {
            shown.push_back(kind + " " + placement);
        });
    }

    /// `rules` is the remote text with the capping rules.
    void Launch(const std::string& rules = "", const std::string& fields = "") {
        // The rules travel as a text inside the JSON, not as a nested object, so ToJson has to
        // escape their quotes and line breaks.
        WriteContent("remote_values.json", Value::OfMap({{"test_android", Value::OfText(rules)}}).ToJson());
        Load("- {RemoteConfigManager: {}, AdManager: {" + fields + "}}");
    }
    void LaunchIntoPlay() {
        Launch();
        // The flag means that the launch's advert is settled, not that one was seen: it also turns
        // true when cheating, or when the advert comes too late.
        ASSERT_TRUE(PlayUntil([] { return Ads().IsAOAShowed; }));
        shown.clear();
    }

    static AdManager& Ads() { return *AdManager::Ins(); }
    static Sdk::EmbeddedAdverts& BackEnd() { return Subsystem<Sdk::EmbeddedAdverts>(); }
    /// Of the card on show, or none.
    static SceneObject* Part(const std::string& name) {
        // Several cards can be up at once, such as a banner and a video, so each is searched. A
        // null result serves the tests as "not on show".
        for (Sdk::AdCard* card : Scene::FindAll<Sdk::AdCard>()) {
            if (SceneObject* part = card->Object().Find(name)) return part;
        }
        return nullptr;
    }

    void AskForReward() {
        Ads().ShowRewardedVideo("gift", [this](bool earned) { results.push_back(earned); });
    }
    void Refocus() {
        engine->SetWindowFocus(false);
        engine->SetWindowFocus(true);
        Play(2);
    }
    long Lines(const std::string& text) const {
        return std::ranges::count_if(log, [&text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> shown;
    std::vector<bool> results;
};

TEST_F(Adverts, AnInterstitialWaitsOutTheGapAndSuspendsTheGameUntilItIsClosed) {
    LaunchIntoPlay();
    int finished = 0;
    // Refused after 17 s and granted some 2 s later, the two requests bracket the default gap.
    Play(17);
    EXPECT_FALSE(Ads().CanShowFull());
    Ads().ShowFull("early", [&] { ++finished; });
    // A refused request still calls back, but in the next frame and not from within ShowFull.
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);

    Play(2);
    Ads().ShowFull("due", [&] { ++finished; });
    Step(2);
    // Read once the advert is up; the second played after it must leave the game clock where it
    // was.
    const double gameTime = Time::Now();
    Play(1);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(finished, 1);

    Tap(*Part("Close"));
    // The first frame after the tap takes the advert down, and the callback follows one frame
    // later, hence the count of 1 and then 2.
    Step();
    EXPECT_FALSE(BackEnd().OnShow());
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(shown, ElementsAre("interstitial due"));
    EXPECT_FALSE(Ads().CanShowFull());
}

TEST_F(Adverts, AnInterstitialThatFailsToDisplayLetsTheGameGoOn) {
    LaunchIntoPlay();
    Play(20);
    BackEnd().SetOutcome(AdFormat::Interstitial, AdOutcome::Fail);
    bool finished = false;
    // The second request is made from inside the first one's callback, so `finished` turns true
    // only if the manager can take a new request while it is answering the old one.
    Ads().ShowFull("first", [&] { Ads().ShowFull("asked for by the first", [&] { finished = true; }); });
    Play(0.5f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(Ads().IsInterReady());
}

TEST_F(Adverts, AVideoPaysOnlyWhenWatchedToItsEndAndAnswersAtMostOnce) {
    LaunchIntoPlay();
    // Each outcome is paired with the full list of answers, so a second answer would show up as a
    // longer list. A video that fails to display gives no answer at all, while a closed or missing
    // one answers false.
    const std::pair<AdOutcome, std::vector<bool>> cases[] = {
        {AdOutcome::Close, {false}}, {AdOutcome::Fail, {}}, {AdOutcome::None, {false}}, {AdOutcome::Finish, {true}}};
    for (const auto& [outcome, expected] : cases) {
        BackEnd().SetOutcome(AdFormat::Rewarded, outcome);
        Play(1);
        AskForReward();
        Play(5);
        // The exchange empties the list, so that no answer is carried over into the next case.
        EXPECT_EQ(std::exchange(results, {}), expected) << EnumName(outcome);
    }
    EXPECT_EQ(AdSavedSettings::NumRewardShowed(), 1);

    // Finish is still the outcome in force, so three more videos could take the count from 1 to 4,
    // yet it has to stand at 3.
    for (int i = 0; i < 3; ++i) {
        AskForReward();
        Play(4);
    }
    EXPECT_EQ(AdSavedSettings::NumRewardShowed(), 3);
}

TEST_F(Adverts, CheatingEarnsRewardsAtOnceAndShowsNothing) {
    Launch("", "IsCheating: true");
    AskForReward();
    // No frame has passed since the request, so the reward must be given within the call itself.
    EXPECT_THAT(results, ElementsAre(true));
    // Longer than the gap between interstitials, so it is the cheating and not the gap that holds
    // back the one asked for below.
    Play(21);
    Ads().ShowBanner();
    Ads().ShowFull("due", {});
    Play(1);
    EXPECT_TRUE(Ads().IsAOAShowed);
    EXPECT_THAT(shown, ElementsAre());
    EXPECT_FALSE(Part("Strip"));
}

TEST_F(Adverts, EachKindRetriesFailedLoadsAtItsOwnPace) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        BackEnd().SetOutcome(format, AdOutcome::None);
    }
    Launch();
    // The interstitial's waits grow by doubling: 3, 5, 9 and 17 s are 2, 4, 8 and 16 plus one.
    // From the first failure at 1 s that gives 4, 9, 18 and 35 s. The app-open advert fails once a
    // second, so stopping at 30.9 s leaves it at 30 failures, just short of the next.
    Play(30.9f);
    EXPECT_EQ(Lines("The interstitial failed to load"), 4);  // After 1, 4, 9 and 18 s; the next is due at 35 s.
    EXPECT_EQ(Lines("Rewarded ad failed to load with error code: NoFill"), 4);
    EXPECT_EQ(Lines("LoadAOAFailed"), 30);

    // An advert that becomes available only now settles the launch without being shown.
    BackEnd().SetOutcome(AdFormat::AppOpen, AdOutcome::Finish);
    Play(3);
    EXPECT_TRUE(Ads().IsAOAShowed);
    EXPECT_THAT(shown, ElementsAre()) << "the launch's advert came too late";
}

TEST_F(Adverts, TheThirdClickHidesTheBannerForGood) {
    LaunchIntoPlay();
    EXPECT_FALSE(Part("Strip"));
    Ads().ShowBanner();
    for (int click = 0; click < 3; ++click) {
        // The strip has to be there again after the first and second taps; asserting it also
        // guards the dereference below.
        Step(2);
        ASSERT_TRUE(Part("Strip"));
        Tap(*Part("Strip"));
    }
    Step();
    Ads().ShowBanner();
    EXPECT_FALSE(Part("Strip"));
}

TEST_F(Adverts, ComingBackShowsAnAppOpenAdvertUnlessAnotherAdvertWasTheReason) {
    LaunchIntoPlay();
    Ads().ShowBanner();
    Refocus();
    Play(15);
    Refocus();
    EXPECT_THAT(shown, ElementsAre()) << "too soon, and then put down to the launch's advert";
    // The return before this one was blamed on the launch's advert, and that excuse is used up by
    // now.
    Refocus();
    EXPECT_THAT(shown, ElementsAre("aoa app_unpause"));
    EXPECT_TRUE(Part("Strip")) << "the banner is back";

    shown.clear();
    Play(10);
    AskForReward();
    Play(4);
    // The video is taken as the reason for this loss of focus, so no app-open advert joins it in
    // the list.
    Refocus();
    EXPECT_THAT(shown, ElementsAre("rewarded gift"));
}

TEST_F(Adverts, RemoteRulesAreSavedAndOutlastAnEmptyFaultyOrWildText) {
    // The line break between the two rules is part of the test: the text has to be read despite
    // it.
    Launch("{\"TimeBetweenShowFull\": 30,\r\n\"SkipAOAInFirstTimeLogin\": true}");
    Play(3);
    EXPECT_THAT(shown, ElementsAre());
    const std::string saved = Prefs::GetString(AdPrefsKeys::Settings);

    // In order: no text, a wrong type, a negative gap, a negative click limit and an absurdly long
    // wait. Each has to leave the rules from the first launch in force and their saved text
    // unchanged.
    const char* const texts[] = {"", R"({"TimeBetweenShowFull": "soon"})", R"({"TimeBetweenShowFull": -1})",
                                 R"({"MaxClickBanner": -3})", R"({"MaxTimeLoadAOAInStart": 1e9})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Relaunch();
        Launch(text);
        Play(3);
        EXPECT_TRUE(Ads().SettingComplete);
        EXPECT_EQ(Ads().RemoteSettings.TimeBetweenShowFull, 30);
        EXPECT_EQ(Prefs::GetString(AdPrefsKeys::Settings), saved);
        // The saved rule skips the app-open advert at the first login only, so these later
        // launches show it.
        EXPECT_THAT(std::exchange(shown, {}), ElementsAre("aoa first_open"));
    }
}

}  // namespace
