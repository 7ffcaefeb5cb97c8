/*
 * Adds the classes of the world flow to a ClassRegistry: managers, checkpoints, gates, boosters
 * and scene markers. The types are passed as template arguments, so the headers that define them
 * are included here, and a new class of this folder needs both its include and its place in an Add
 * call.
 */
#include "world/flow/classes.h"

#include "engine/content/class_registry.h"
#include "world/flow/autopilot_route.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/gates.h"
#include "world/flow/level_manager.h"
#include "world/flow/scene_markers.h"
#include "world/flow/world_loader.h"

void RegisterFlowClasses(ClassRegistry& registry) {
    registry.Add<GameplayManager_VKT, WorldLoaderC_VKT, HomeScene_VKT, LevelManager_VKT>();
    registry.Add<CheckPointManagerC_VKT, CheckPoint_VKT, WorldGate_VKT, EndGate_VKT, AutopilotRoute>();
    registry.Add<BoosterManagerC_VKT, BlockPopupArea_VKT, VehicleData_VKT, ListBooster_VKT>();
    registry.Add<DoubleJumpBooster_VKT, HighJumpBooster_VKT, ShieldBooster_VKT, SpeedBooster_VKT, VehicleBooster_VKT>();
    registry
        .Add<RevivePoint_VKT, Room_VKT, RaycastManager_VKT, MapEdit_VKT, WorldEdit_VKT, SpiralSort_VKT, TrapSpawner>();
}
