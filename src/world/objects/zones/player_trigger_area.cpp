/*
 * Logs each entry of the player and sends it to the analytics as "player_enter", with `eventName`
 * as its location and not as the event's name.
 */
#include "world/objects/zones/player_trigger_area.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_logger.h"

void PlayerEnterTracking_VKT::Describe(Fields<PlayerEnterTracking_VKT>& fields) {
    fields.Add("eventName", &PlayerEnterTracking_VKT::eventName);
}

void PlayerEnterTracking_VKT::OnPlayerEnter(Player_VKT&) {
    Log::Info("Player enter: {}", eventName);
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("player_enter", {{"location", eventName}});
}
