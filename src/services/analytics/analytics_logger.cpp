/*
 * Turns game happenings into analytics events and sends them only after the remote values have
 * been fetched. Every LogEvent overload ends in the vector one, which starts a routine that polls
 * the remote config manager and then calls the SDK. SetUp subscribes to the adverts and takes the
 * time from which OnUpdate measures the engagement marks.
 */
#include "services/analytics/analytics_logger.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/core/game_extensions.h"
#include "framework/core/lumo_logger.h"
#include "framework/core/player_datas.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/api_extension.h"
#include "services/remoteconfig/remote_config_manager.h"

using namespace LumoExtension;

namespace API::LogEvent {
namespace {

constexpr int MilestoneAdvert = 3;

Routine IEWaitForFetch(Callback action) {
    co_await Wait::Until([] {
        // Asked again on each poll, so a manager that does not exist yet is waited for like a
        // fetch that has not ended.
        const auto* remote = RemoteConfig::RemoteConfigManager::Ins();
        return remote && remote->IsFetchedDatas();
    });
    Invoke(action);
}

}  // namespace

void AnalyticsLogger::Describe(Fields<AnalyticsLogger>& fields) {
    fields.Add("showLog", &AnalyticsLogger::showLog);
    fields.Add("engagementTimes", &AnalyticsLogger::engagementTimes).Positive();
}

void AnalyticsLogger::SetUp() {
    using Ads::AdManager;
    WaitForAnalyticsInit([this] { InitializeAnalytics(); });
    AdManager::OnCallShowAds.Subscribe(this, &AnalyticsLogger::OnCallShowAds);
    AdManager::OnShowAdsSucess.Subscribe(this, &AnalyticsLogger::OnShowAdsSucess);
    AdManager::OnClickAds.Subscribe(this, &AnalyticsLogger::OnClickAds);
    AdManager::OnAdRevenuePaid.Subscribe(this, &AnalyticsLogger::OnAdRevenuePaid);
    // The count rises before the comparison, so the third interstitial of the run logs the event,
    // while the fourth compares 4 with 3 and logs nothing.
    AdManager::OnInterShowed.Subscribe(this,
                                       [this] { TryLog("impdau_inter_passed", ++interShowCount, MilestoneAdvert); });
    AdManager::OnVideoShowed.Subscribe(this,
                                       [this] { TryLog("impdau_reward_passed", ++rewardShowCount, MilestoneAdvert); });
    timeOpen = Time::Real();
}

void AnalyticsLogger::OnStart() {
    if (GameExtensions::IsFirstSessionInDay()) {
        LogEvent("player_login", {{"day_login", std::to_string(PlayerDatas::DayLogin())}});
    }
}

// Reports at most one mark per update and looks only at the first, so the list must ascend. With
// 490 seconds gone, the marks 3, 5 and 8 (180, 300 and 480 seconds) go out in three updates in a
// row, and 10 waits until more than 600 have passed.
void AnalyticsLogger::OnUpdate() {
    if (engagementTimes.empty() || Time::Real() - timeOpen <= engagementTimes.front() * 60.0) return;
    const int minute = engagementTimes.front();
    engagementTimes.erase(engagementTimes.begin());
    LogEvent("engagement_each_session", {{"minute", std::to_string(minute)}});
}

void AnalyticsLogger::LogEvent(const std::string& name, std::initializer_list<Parameter> parameters) {
    // Copied into a vector because the array behind an initializer list is gone before the held
    // event is sent.
    LogEvent(name, std::vector<Parameter>(parameters));
}

void AnalyticsLogger::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    // The routine can outlive this call, so the lambda owns its name and parameters.
    WaitForAnalyticsInit([this, name, parameters = std::move(parameters)] {
        EditorLog("Log event: " + name);
        Sdk::Analytics().LogEvent(MyAPIExtention::ToEventName(name), parameters);
    });
}

void AnalyticsLogger::TryLog(const std::string& name, int count, int compareCount) {
    if (count == compareCount) LogEvent(name);
}

void AnalyticsLogger::WaitForAnalyticsInit(Callback action) { StartRoutine(IEWaitForFetch(std::move(action))); }

void AnalyticsLogger::EditorLog(const std::string& text) const {
    if (showLog) LumoLogger::Log("[AnalyticsLogger] " + text, LumoLogger::Green);
}

// Talks to the SDK directly, since SetUp already puts it behind the wait that LogEvent would add.
void AnalyticsLogger::InitializeAnalytics() {
    Sdk::IAnalytics& analytics = Sdk::Analytics();
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty(Sdk::IAnalytics::UserPropertySignUpMethod, "Google");
    analytics.SetSessionTimeout(30 * 60);
    analytics.LogEvent(Sdk::IAnalytics::EventLogin, {});
}

// The console line is written at once, while the event waits for the fetch. ToEventName normalizes
// the built name, so `kind` may hold capitals or spaces.
void AnalyticsLogger::OnCallShowAds(const std::string& kind, const std::string& placement, bool ready) {
    const std::string hasAds = ready ? "True" : "False";
    EditorLog(fmt::format("Call show {0}_ads at: {1} (Has ads: {2})", kind, placement, hasAds));
    LogEvent("show_" + kind + "_ads", {{"has_ads", hasAds}, {"placement", placement}});
}

void AnalyticsLogger::OnShowAdsSucess(const std::string& kind, const std::string& placement) {
    EditorLog("Show " + kind + "_ads sucess at: " + placement);
    LogEvent("show_" + kind + "_ads_success", {{"placement", placement}});
}

void AnalyticsLogger::OnClickAds(const std::string& kind, const std::string& placement) {
    EditorLog("Click " + kind + "_ads at: " + placement);
    LogEvent("click_" + kind + "_ads", {{"placement", placement}});
}

// The country code is read when the revenue is reported, not when the held event is sent.
void AnalyticsLogger::OnAdRevenuePaid(const Sdk::AdInfo& advert) {
    LogEvent("ad_impression", {{"ad_platform", Sdk::AdPlatformName},
                               {"ad_source", advert.networkName},
                               {"ad_unit_name", advert.adUnitIdentifier},
                               {"currency", "USD"},
                               {"value", advert.revenue},
                               {"placement", advert.placement},
                               {"country_code", Application::GetDevice().CountryCode()},
                               {"ad_format", advert.adFormat}});
}

}  // namespace API::LogEvent
