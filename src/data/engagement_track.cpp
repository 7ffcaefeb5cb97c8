/*
 * Adds up play time and logs an analytics event when the total passes the next threshold, which is
 * then dropped from the front of the list.
 */
#include "data/engagement_track.h"

#include "engine/core/log.h"
#include "services/analytics/analytics_logger.h"

void EngagementTrack::IncreaseTime(float seconds) {
    if (engagementTimes.empty()) return;
    timePlay += seconds;
    const int minute = engagementTimes.front();
    // A threshold of 1 is reported by the first call that takes the total above 60 seconds. If
    // several are passed at once, later calls report the others one by one.
    if (timePlay <= minute * 60.0) return;

    engagementTimes.erase(engagementTimes.begin());
    Log::Info("Track time {0}: {1}", name, minute);
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("engagement_per_session_" + name,
                                                    {{"minute", std::to_string(minute)}});
}
