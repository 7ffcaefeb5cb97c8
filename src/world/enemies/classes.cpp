/*
 * Adds the enemy component classes to the registry that the caller passes in.
 */
#include "world/enemies/classes.h"

#include "engine/content/class_registry.h"
#include "world/enemies/agent_controller.h"
#include "world/enemies/boss.h"
#include "world/enemies/bot_markers.h"
#include "world/enemies/rocket.h"
#include "world/enemies/tentacle_bot.h"
#include "world/enemies/trap_bots.h"
#include "world/enemies/trap_character.h"
#include "world/enemies/view_bot_face_trigger.h"

// BotBase is left out because it is abstract, and ViewPointConfigs and RocketSpeedConfig because
// they are plain structs, not components.
void RegisterEnemyClasses(ClassRegistry& registry) {
    registry.Add<NavmeshAgentCController_VKT, BotMovePoint_VKT, PatrolBot_VKT>();
    registry.Add<PoliceBot_VKT, Boss_VKT, ViewBotFaceTrigger_VKT, RocketLauncher_VKT, RocketBullet_VKT>();
    registry.Add<BomberTrapBot_VKT, ZoombieTrapBot_VKT, TentacleBot, TrapCharacter_VKT, TrapCharacterAnimator_VKT>();
}
