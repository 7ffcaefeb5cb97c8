/*
 * Sends events to the analytics logger, directly or by raising the advert manager's signals, and
 * reads back what came out: the recorded events, and the files that the embedded services write to
 * the data folder. TakeEvents is compared with complete lists, so an extra, missing or misplaced
 * event fails a test.
 */
#include <fstream>

#include "engine/core/time.h"
#include "framework/core/game_extensions.h"
#include "sdk/journal.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"
#include "support/services_stage.h"

using API::Ads::AdManager;
using API::LogEvent::AnalyticsLogger;
using namespace testing;

namespace {

using Analytics = ServicesStage;

TEST_F(Analytics, EventsAreHeldUntilTheFetchAndSentUnderNormalisedNames) {
    LoadServices();
    LumoExtension::GameExtensions::CheckFirstSession();
    // Each run of characters other than letters and digits becomes one underscore and capitals
    // become small: the two spaces give one, and the final "!" leaves one at the end. Parameters
    // pass through untouched.
    AnalyticsLogger::Ins()->LogEvent("Enter  Zone-2!", {{"Kept As Is", "X y"}});
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    AwaitServices();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("login", R"(enter_zone_2_ {"Kept As Is":"X y"})", R"(player_login {"day_login":"1"})"));

    Relaunch();
    LoadServices();
    LumoExtension::GameExtensions::CheckFirstSession();
    // The second launch has nothing to add to "login": player_login is not sent again.
    AwaitServices();
    EXPECT_THAT(TakeEvents(), ElementsAre("login"));
}

TEST_F(Analytics, TheRunIsTimedOnTheRealClockAndEachViewOnTheGameClock) {
    // The test plays 181 s, so coarse frames keep it to about 1,800 of them.
    framesPerSecond = 10;
    StartServices();
    Play(40);
    DataManagerC_VKT::Ins()->ToggleView();
    // The view's minute counts from the toggle, so 61 s are enough for it.
    Play(61);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(select_view {"view":"fps"})", R"(engagement_per_session_fps {"minute":"1"})"));
    // With game time stopped, only the real clock goes on: 40 + 61 + 80 = 181 s, which is minute
    // 3. The view stays at 61 s and so reports no second minute.
    Time::SetScale(0);
    Play(80);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(engagement_each_session {"minute":"3"})"));
}

TEST_F(Analytics, AdvertsAndTheirRevenueAreReported) {
    StartServices();
    AdManager::OnInitilized.Raise();
    AdManager::OnCallShowAds.Raise("rewarded", "revive", false);
    AdManager::OnShowAdsSucess.Raise("aoa", "first_open");
    AdManager::OnClickAds.Raise("interstitial", "popup");
    // Four interstitials give a single event, and the two videos give none.
    for (int i = 0; i < 4; ++i) AdManager::OnInterShowed.Raise();
    for (int i = 0; i < 2; ++i) AdManager::OnVideoShowed.Raise();
    AdManager::OnAdRevenuePaid.Raise({"net", "BANNER", "unit", "home", 0.25});

    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(show_rewarded_ads {"has_ads":"False","placement":"revive"})",
                            R"(show_aoa_ads_success {"placement":"first_open"})",
                            R"(click_interstitial_ads {"placement":"popup"})", "impdau_inter_passed",
                            R"(ad_impression {"ad_platform":"embedded","ad_source":"net","ad_unit_name":"unit",)"
                            R"("currency":"USD","value":0.25,"placement":"home","country_code":"US",)"
                            R"("ad_format":"BANNER"})"));
    std::ifstream file{options.dataFolder / "attribution.jsonl"};
    std::string start, revenue;
    // The inner call runs first, so `start` gets the first line and `revenue` the second.
    std::getline(std::getline(file, start), revenue);
    EXPECT_THAT(start, HasSubstr("start"));
    EXPECT_THAT(revenue, HasSubstr(R"({"country":"US","ad_unit":"unit","ad_type":"BANNER","placement":"home"})"));
}

TEST_F(Analytics, TheJournalStaysBounded) {
    // About 1 MB of text in all. Since file_size throws for a file that doesn't exist, the check
    // also proves that the journal was moved aside to the .old file.
    for (int i = 0; i < 100; ++i) Sdk::Analytics().LogEvent("long", {{"text", std::string(10'000, 'x')}});
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        EXPECT_LE(file_size(options.dataFolder / name), Sdk::Journal::MaxBytes);
    }
}

}  // namespace
