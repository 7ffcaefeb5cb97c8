/*
 * Runs two popups whose button starts the game over through GameplayManager_VKT: one asks for
 * confirmation first and logs the restart, the other appears with the total play time.
 */
#include "screens/settings/restart_guis.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/date_time_extension.h"
#include "services/analytics/analytics_logger.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"

void RestartGameGUI_VKT::Describe(Fields<RestartGameGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("restartGameButton", &RestartGameGUI_VKT::restartGameButton).Required();
}

void RestartGameGUI_VKT::SetUp() {
    BasePauseGUI::SetUp();
    // Subscribing during set-up and not in Open keeps repeated openings from adding further
    // handlers, which would restart the game several times for one click.
    restartGameButton->OnClick.Subscribe(this, &RestartGameGUI_VKT::Confirm);
}

void RestartGameGUI_VKT::Confirm() {
    Close();
    GameplayManager_VKT::Ins()->RestartGame();
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("restart_game", CheckPointManagerC_VKT::CurrentRoomParameter());
}

void CompleteGameGUI_VKT::Describe(Fields<CompleteGameGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("restartButton", &CompleteGameGUI_VKT::restartButton).Required();
    fields.Add("timeText", &CompleteGameGUI_VKT::timeText).Required();
}

void CompleteGameGUI_VKT::OnStart() { restartButton->OnClick.Subscribe(this, &CompleteGameGUI_VKT::OnClickRestart); }

void CompleteGameGUI_VKT::Open() {
    BasePauseGUI::Open();
    // The time is taken once, as the popup opens, so the text does not run on while it is shown.
    const int seconds = GameplayManager_VKT::Ins()->PlayTime();
    timeText->SetText("Total Time: " + LumoExtension::DateTimeExtension::GetMinuteFormat(seconds));
}

void CompleteGameGUI_VKT::OnClickRestart() {
    GameplayManager_VKT::Ins()->RestartGame();
    Close();
}
