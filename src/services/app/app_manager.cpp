/*
 * Links app-wide events to their services: ratings go to analytics, a key opens the map, and a
 * remote value decides whether a group of objects is shown.
 */
#include "services/app/app_manager.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "framework/gui/gui_controller.h"
#include "framework/gui/rate_gui.h"
#include "screens/chapters/map_gui.h"
#include "services/analytics/analytics_logger.h"
#include "services/remoteconfig/remote_datas.h"
#include "world/flow/gameplay_manager.h"

using namespace LumoExtension::GUI;

void AppManagerC_VKT::OnStart() {
    RateGUI::OnRate.Subscribe(this, [](int star) {
        API::LogEvent::AnalyticsLogger::Ins()->LogEvent("rate_app", {{"star", std::to_string(star)}});
    });
}

void AppManagerC_VKT::OnUpdate() {
    if (Input::WasPressed(Key::M)) GUIController::Ins()->Open<MapGUI_VKT>();
}

void CheatReviewGroup_VKT::Describe(Fields<CheatReviewGroup_VKT>& fields) {
    fields.Add("reviewOff", &CheatReviewGroup_VKT::reviewOff);
}

Routine CheatReviewGroup_VKT::IESwitch() {
    co_await Wait::Until([] { return GameplayManager_VKT::Ins()->IsInitialized(); });
    // The group is active when the two flags differ: with `reviewOff` false and the remote value
    // true it shows, and with both true it hides. The value held at this moment counts, as later
    // changes are not looked at.
    Object().SetActive(reviewOff != AppRemoteDatas_VKT::Ins()->CheatReview);
}
