#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "sdk/adverts.h"
#include "sdk/analytics.h"

namespace API::LogEvent {

using Sdk::Parameter;

/// Takes every analytics event of the game, and holds it until the remote values are fetched. It also reports logins,
/// the length of the run and the adverts by itself.
class AnalyticsLogger : public LumoExtension::Singleton<AnalyticsLogger> {
public:
    static void Describe(Fields<AnalyticsLogger>& fields);

    /// `LogEvent("skip", {{"room_id", id}})`. Counts are sent as decimal text.
    void LogEvent(const std::string& name, std::initializer_list<Parameter> parameters = {});
    void LogEvent(const std::string& name, const Parameter& parameter) { LogEvent(name, {parameter}); }
    void LogEvent(const std::string& name, std::vector<Parameter> parameters);
    /// Logs the event when the counts are equal.
    void TryLog(const std::string& name, int count, int compareCount);

    void WaitForAnalyticsInit(Callback action);
    void EditorLog(const std::string& text) const;

private:
    void SetUp() override;
    void OnStart() override;
    void OnUpdate() override;
    void InitializeAnalytics();

    void OnCallShowAds(const std::string& kind, const std::string& placement, bool ready);
    void OnShowAdsSucess(const std::string& kind, const std::string& placement);
    void OnClickAds(const std::string& kind, const std::string& placement);
    void OnAdRevenuePaid(const Sdk::AdInfo& advert);

    bool showLog = true;
    /// Minutes of real time that are still to be reported, ascending.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};

    double timeOpen = 0;
    int interShowCount = 0;
    int rewardShowCount = 0;
};

}  // namespace API::LogEvent
