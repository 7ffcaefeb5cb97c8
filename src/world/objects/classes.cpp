#include "world/objects/classes.h"

#include "engine/content/class_registry.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_storage.h"
#include "world/objects/items/moving_transform.h"
#include "world/objects/items/storage_manager.h"
#include "world/objects/togglers/togglers.h"
#include "world/objects/view_points/camera_view.h"
#include "world/objects/zones/climb_link.h"
#include "world/objects/zones/dynamic_group.h"
#include "world/objects/zones/move_object.h"
#include "world/objects/zones/player_trigger_area.h"
#include "world/objects/zones/player_zones.h"
#include "world/objects/zones/scenery.h"
#include "world/objects/zones/smoke_zone.h"

void RegisterWorldObjectClasses(ClassRegistry& registry) {
    registry.Add<InteractableTrigger_VKT>();
    registry.Add<Item_VKT, ItemHolder_VKT, BackPack_VKT, MovingCTransformT, StorageManager_VKT>();
    registry.Add<ActiveToggler_VKT, AnimationToggler_VKT, GroupToggler_VKT, TransformToggler_VKT, TogglerGroup_VKT>();
    registry.Add<CameraViewPoint_VKT, CameraViewGroup_VKT, CameraPreviewPoint_VKT>();
    registry.Add<ClimbLink, MMPEditor, AreaPath, DynamicGroup_VKT, DynamicZone_VKT, MoveObject_VKT,
                 PlayerTriggerArea_VKT, PlayerEnterTracking_VKT, EnvironmentForce_VKT, MovingZone_VKT, AutoCrouch_VKT,
                 FollowTransformObject_VKT, FollowCameraObject_VKT, RandomMaterial_VKT, SmokeZone_VKT>();
}
