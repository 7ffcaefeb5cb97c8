/*
 * Hands the component types of the level objects to one class registry, in a single function with
 * a call for each rough group. The types travel as template arguments, so the includes above it
 * supply their names, and the registry is the only object it touches. It creates no level objects
 * and keeps no state of its own.
 */
#include "world/objects/classes.h"

#include "engine/content/class_registry.h"
#include "world/objects/collectables/collectables.h"
#include "world/objects/grounds/collapse_ground.h"
#include "world/objects/grounds/glass.h"
#include "world/objects/grounds/grounds.h"
#include "world/objects/grounds/spring.h"
#include "world/objects/interactables/attackable_box.h"
#include "world/objects/interactables/bomb_plan.h"
#include "world/objects/interactables/chest.h"
#include "world/objects/interactables/door.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/interactables/map_button.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_creator.h"
#include "world/objects/items/item_icon.h"
#include "world/objects/items/item_storage.h"
#include "world/objects/items/moving_transform.h"
#include "world/objects/items/storage_manager.h"
#include "world/objects/obstacles/destroyable_object.h"
#include "world/objects/obstacles/monster.h"
#include "world/objects/obstacles/monster_animator.h"
#include "world/objects/pickups/get_points.h"
#include "world/objects/togglers/togglers.h"
#include "world/objects/transport/transporters.h"
#include "world/objects/traps/traps.h"
#include "world/objects/view_points/camera_view.h"
#include "world/objects/zones/climb_link.h"
#include "world/objects/zones/dynamic_group.h"
#include "world/objects/zones/move_object.h"
#include "world/objects/zones/player_trigger_area.h"
#include "world/objects/zones/player_zones.h"
#include "world/objects/zones/scenery.h"
#include "world/objects/zones/smoke_zone.h"

// Nothing here finds types by itself, so a new component type in these folders has to be added to
// a list by hand.
void RegisterWorldObjectClasses(ClassRegistry& registry) {
    // CollectableItem_VKT is absent because its OnCollected is pure virtual, so no object of that
    // exact type can exist. Exp_VKT takes over its fields through Inherit, and Heart_VKT, which
    // has no Describe of its own, uses the base's.
    registry.Add<Exp_VKT, Heart_VKT, Coin_VKT>();
    // A derived type is not covered by its base's entry, so SpringBomb_VKT is named beside
    // Spring_VKT.
    registry
        .Add<CollapseGround_VKT, CollapseTrigger_VKT, DisableTrigger_VKT, Glass_VKT, DisableObjectGround_VKT,
             DisapearGround_VKT, TrapGround_VKT, BreakableObject_VKT, DisableStatic_VKT, Spring_VKT, SpringBomb_VKT>();
    // ChestBombItem_VKT comes before its base ChestItem_VKT, which is in the next call, so the
    // lists do not follow the order of inheritance.
    registry.Add<AttackableBox_VKT, BombPlan_VKT, Chest_VKT, ChestBombItem_VKT, Door_VKT, InteractableTrigger_VKT,
                 MapButton_VKT>();
    registry.Add<Item_VKT, ChestItem_VKT, ItemCreator_VKT, ItemIcon_VKT, ItemHolder_VKT, BackPack_VKT,
                 MovingCTransformT, StorageManager_VKT>();
    registry.Add<DestroyableObject_VKT, Monster_VKT, MonsterAnimator_VKT>();
    registry.Add<GetBoosterPoint_VKT, GetSkinPoint_VKT, GetVehiclePoint_VKT, GetBoosterTrigger_VKT, GetSkinGroup_VKT>();
    registry.Add<ActiveToggler_VKT, AnimationToggler_VKT, GroupToggler_VKT, TransformToggler_VKT, TogglerGroup_VKT>();
    registry.Add<Transporter_VKT, Lift_VKT, Ship_VKT, TransportReseter_VKT>();
    registry.Add<TrapC_VKT, HiddenTrapC, LaserTrapC>();
    registry.Add<CameraViewPoint_VKT, CameraViewGroup_VKT, CameraPreviewPoint_VKT>();
    registry.Add<ClimbLink, MMPEditor, AreaPath, DynamicGroup_VKT, DynamicZone_VKT, MoveObject_VKT,
                 PlayerTriggerArea_VKT, PlayerEnterTracking_VKT, EnvironmentForce_VKT, MovingZone_VKT, AutoCrouch_VKT,
                 FollowTransformObject_VKT, FollowCameraObject_VKT, RandomMaterial_VKT, SmokeZone_VKT>();
}
