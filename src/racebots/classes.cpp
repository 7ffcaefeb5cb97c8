/*
 * Hands the race's classes to a class registry in one call: managers and shared data, the runner
 * with its controller, areas with their parts, editing aids, and the ranking's widgets. A new
 * class of the race is added to one of these lists.
 */
#include "racebots/classes.h"

#include "engine/content/class_registry.h"
#include "racebots/agent_controller.h"
#include "racebots/area_parts.h"
#include "racebots/jumper_bot.h"
#include "racebots/jumper_bot_manager.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot_manager.h"
#include "racebots/race_course.h"
#include "racebots/rank_ui.h"

void RegisterRaceClasses(ClassRegistry& registry) {
    using namespace NPBot;
    registry.Add<ParkourBotManager, ParkourAreaManager, JumperBotManager_VKT, NameDatas, ParkourBotConfig>();
    registry.Add<JumperBot_VKT, AgentController>();
    registry.Add<ParkourArea, RaceCourse, AreaPointGroup, BotSuicidePoint, BotBoostSpeed, OffMeshLinkExtension,
                 CrouchLink>();
    registry.Add<AreaEditorObject, NM_Link_Placer, PrisonParkourArea_VKT>();
    registry.Add<RankUI, ListRankItem, RankItem, ConnectText>();
}
