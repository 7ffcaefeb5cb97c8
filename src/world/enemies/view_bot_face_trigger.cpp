/*
 * Starts a camera scene when the player walks in and readies the bot when it is over. A replay
 * arms the trigger again.
 */
#include "world/enemies/view_bot_face_trigger.h"

#include "engine/content/fields.h"
#include "world/enemies/police_bot.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/view_points/camera_view.h"

void ViewBotFaceTrigger_VKT::Describe(Fields<ViewBotFaceTrigger_VKT>& fields) {
    fields.Add("viewGroup", &ViewBotFaceTrigger_VKT::viewGroup).Required();
    fields.Add("bot", &ViewBotFaceTrigger_VKT::bot).Required();
}

void ViewBotFaceTrigger_VKT::OnCreate() {
    PlayerTriggerC_VKT::OnCreate();
    GameplayManager_VKT::OnReplay.Subscribe(this, &ViewBotFaceTrigger_VKT::OnPlayerRevive);
}

void ViewBotFaceTrigger_VKT::OnTriggerPlayerEnter(Player_VKT&) {
    // The flag goes up before the routine starts, so stepping out and back in during the scene
    // does not start a second one.
    if (!std::exchange(isView, true)) StartRoutine(IEView());
}

Routine ViewBotFaceTrigger_VKT::IEView() {
    co_await viewGroup->IEView();
    bot->Ready();
}
