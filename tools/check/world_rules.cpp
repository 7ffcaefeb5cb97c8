/*
 * Checks the layout of one chapter's scene against the chapter's record and the size of the
 * player's body. CheckWorld finds the only checkpoint manager, and through it goes from room to
 * room: the start point, the items, the route and what happens on a replay. The object that
 * carries a room's AutopilotRoute stands for the whole room, so whatever the room needs must lie
 * under it. Rules about triggers, resets and enemies then run once over the entire scene. The
 * objects are inert, so the checks work from authored fields and collider volumes.
 */
#include "check/level_rules.h"
#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "world/enemies/boss.h"
#include "world/enemies/trap_character.h"
#include "world/flow/autopilot_route.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gates.h"
#include "world/objects/grounds/collapse_ground.h"
#include "world/objects/grounds/grounds.h"
#include "world/objects/interactables/bomb_plan.h"
#include "world/objects/interactables/chest.h"
#include "world/objects/interactables/map_button.h"
#include "world/objects/items/item_creator.h"
#include "world/objects/obstacles/item_obstacle.h"
#include "world/objects/pickups/get_points.h"
#include "world/objects/transport/transporters.h"
#include "world/objects/traps/traps.h"
#include "world/objects/zones/player_trigger_area.h"
#include "world/objects/zones/player_zones.h"

using namespace Placed;

namespace {

constexpr float SensorReach = 0.8f;  ///< Beyond the player's body.
// Used to each side along x and z, so a killing ground must span at least 40 m both ways.
constexpr float PitMargin = 20;      ///< How far from the route a leap or a flight may end.

// Stops at the first type that fits. The dynamic cast also reaches interfaces that do not derive
// from Component, and a null component is none of the types.
template <class... T>
bool IsAnyOf(const Component* component) {
    return (dynamic_cast<const T*>(component) || ...);
}

// The one list of deadly classes, which both the start points and the last room rely on. A new
// kind of hazard has to be added here to be covered.
bool Kills(const Component* component) {
    return IsAnyOf<TrapC_VKT, HiddenTrapC, TrapGround_VKT, TrapCharacter_VKT, BotBase, BombPlan_VKT, ChestBombItem_VKT>(
        component);
}

void CheckStart(const CheckPoint_VKT& checkPoint, Roots scene, Findings& findings) {
    const Vector3 start = checkPoint.StartPoint->Position();
    const Vector3 chest = start + Math::Up;
    // With both ends in one point the capsule is a ball of 0.1 m, placed 1 m above the start.
    findings.Require(Touches(checkPoint.Object(), {chest, chest, 0.1}), checkPoint,
                     "its start point lies outside its trigger");
    for (const Component* other : All<Component>(scene)) {
        const bool reached = IsAnyOf<InteractableObject_VKT>(other);
        if (!reached && !Kills(other) && !IsAnyOf<PlayerTriggerArea_VKT>(other)) continue;
        // Things to interact with must stay further off than hazards. The body's radius is 0.4 m,
        // so they are kept out of a capsule of 1.2 m, and hazards and trigger areas out of one of
        // 0.5 m.
        findings.Require(!Touches(other->Object(), BodyAt(start, reached ? SensorReach : 0.1f)), *other,
                         "reaches the start point of " + checkPoint.Data->ID);
    }
}

// Whatever asks for an item must find a creator of that same item in its own room, since one in
// another room does not count. Users that need no item pass.
void CheckItems(const SceneObject& room, Findings& findings) {
    const auto require = [&](const ItemData_VKT* item, const Component& user) {
        const auto gives = [item](const ItemCreator_VKT* creator) {
            return Authored<Ref<ItemData_VKT>>(*creator, "itemData") == item;
        };
        if (item)
            findings.Require(std::ranges::any_of(All<ItemCreator_VKT>(room), gives), user,
                             item->ID + " is not found in this room");
    };
    for (const auto* thing : All<InteractableObject_VKT>(room)) require(thing->RequireItem, *thing);
    for (const auto* boss : All<Boss_VKT>(room)) require(Authored<Ref<ItemData_VKT>>(*boss, "requireItem"), *boss);
    for (const auto* obstacle : All<CollectItemObstacle_VKT>(room)) {
        for (const ItemData_VKT* item : Authored<Ref<ObstacleData_VKT>>(*obstacle, "data")->Datas)
            require(item, *obstacle);
    }
}

void CheckRoute(const AutopilotRoute& route, Roots scene, Findings& findings) {
    const std::vector<TrapGround_VKT*> pits = All<TrapGround_VKT>(scene);
    for (const AutopilotRoute::Step& step : route.steps) {
        const std::optional<Vector3> point = route.TargetOf(step);
        if (!point) continue;
        const auto catchesFalls = [&](const TrapGround_VKT* pit) {
            const Bounds area = pit->Object().Get<Collider>()->WorldVolume().bounds;
            // The box is axis-aligned, so two opposite corners prove that it holds the whole
            // square. For a point at x 0 and z 10 it must reach from -20 to 20 in x and from -10
            // to 30 in z. Asking at the box's own lowest height leaves the height to the first
            // comparison.
            return area.max.y < point->y && area.Contains({point->x - PitMargin, area.min.y, point->z - PitMargin}) &&
                   area.Contains({point->x + PitMargin, area.min.y, point->z + PitMargin});
        };
        // A single ground has to cover the square, as two that adjoin are not added up.
        findings.Require(std::ranges::any_of(pits, catchesFalls), route, "no wide killing ground lies below its route");

        for (const Component* ground : All<Component>(route.Object())) {
            const auto* collapsing = dynamic_cast<const CollapseGround_VKT*>(ground);
            // Collapsing ground is harmless to the route if it respawns.
            const bool goesForGood = IsAnyOf<DisapearGround_VKT, DisableObjectGround_VKT>(ground) ||
                                     (collapsing && !Authored<bool>(*collapsing, "autoRespawn"));
            if (goesForGood)
                findings.Require(!Touches(ground->Object(), BodyAt(*point, 0.1f)), *ground,
                                 "the route depends on it, and it does not come back");
        }
    }
}

// Keeps a room playable after the player was revived in it or comes back to it.
void CheckReplay(const SceneObject& room, Findings& findings) {
    for (const Lift_VKT* lift : All<Lift_VKT>(room)) {
        const auto resets = [lift](const TransportReseter_VKT* reset) {
            return Authored<Ref<Transporter_VKT>>(*reset, "transporter") == lift;
        };
        // The reset trigger must name this very lift; one for another transporter does not help.
        findings.Require(std::ranges::any_of(All<TransportReseter_VKT>(room), resets), *lift,
                         "a lift needs a reset trigger in its room");
    }
    if (!All<Ship_VKT>(room).empty()) {
        // One ship is enough to put all traps of the room under this rule, wherever they stand.
        for (const TrapC_VKT* trap : All<TrapC_VKT>(room)) {
            findings.Require(!Authored<bool>(*trap, "canRevive"), *trap,
                             "a revive sends the ship back, so a hazard on its way allows none");
        }
    }
    for (const MapButton_VKT* button : All<MapButton_VKT>(room)) {
        const bool closesAgain =
            Authored<bool>(*button, "autoClose") || Authored<bool>(*button, "closeWhenPlayerRevive");
        // Reads as an implication: only a button that closes again, needs an item and can use that
        // item up is reported.
        findings.Require(!closesAgain || !button->RequireItem || button->RequireItem->InfinityQuantity, *button,
                         "a button that closes again needs no item that can run out");
    }
}

void CheckTriggers(Roots scene, Findings& findings) {
    for (const Component* component : All<Component>(scene)) {
        // The interfaces are what marks a trigger here, so components with other roles are passed
        // over.
        if (!IsAnyOf<IPlayerEnterTrigger_VKT, IPlayerStayTrigger_VKT, IPlayerExitTrigger_VKT>(component)) continue;
        const std::vector<Collider*> colliders = component->Object().GetAll<Collider>();
        findings.Require(colliders.size() == 1, *component, "the player's dispatch needs exactly one collider on it");
        // A trap is also met through contacts, which find what is passed through however thin it is.
        if (colliders.empty() || IsAnyOf<TrapC_VKT>(component)) continue;
        // What lies in a chest has its size only once that is open.
        if (component->Object().GetInParents<Chest_VKT>()) continue;
        const Vector3 size = colliders.front()->WorldVolume().bounds.Size();
        // Slightly under 1 leaves room for rounding in the world bounds of a trigger that is
        // exactly 1 m thick.
        findings.Require(std::min({size.x, size.y, size.z}) > 0.99f, *component, "a trigger is at least 1 m thick");
    }
    for (const GetBoosterPoint_VKT* point : All<GetBoosterPoint_VKT>(scene)) {
        // Hiding the main object hides what lies under it, and the point has to be part of that.
        findings.Require(point->Object().IsUnder(*Authored<Ref<SceneObject>>(*point, "main")), *point,
                         "its collider must hide with it");
    }
    for (const MovingZone_VKT* zone : All<MovingZone_VKT>(scene)) {
        // The tolerance absorbs rounding from the scales of the parents.
        findings.Require(glm::distance(zone->Object().WorldScale(), Vector3{1}) < 1e-4f, *zone,
                         "a moving zone is unscaled");
        const Volume volume = zone->Object().Get<Collider>()->WorldVolume();
        for (const Component* other : All<Component>(scene)) {
            // Skipping the zone itself matters, since it would overlap its own volume. Two zones
            // that overlap are reported twice, once from each side.
            if (other == zone || !IsAnyOf<MovingZone_VKT, WorldGate_VKT, EndGate_VKT>(other)) continue;
            findings.Require(!volume.Overlaps(other->Object().Get<Collider>()->WorldVolume()), *zone,
                             "overlaps " + other->Object().Path());
        }
    }
}

/// A finished chapter that is played again resets only what its record lists.
void CheckResets(const ChapterData_VKT& chapter, Roots scene, Findings& findings) {
    // Takes lists of different record types. Entries are compared by ID, so another object with
    // the same ID counts as listed, and a user without a record passes.
    const auto require = [&](const auto& list, const BaseData* record, const Component& user) {
        const auto isIt = [record](const BaseData* entry) { return entry->HasSameID(*record); };
        if (record)
            findings.Require(std::ranges::any_of(list, isIt), user, "the chapter's record does not list " + record->ID);
    };
    for (const auto* creator : All<ItemCreator_VKT>(scene)) {
        require(chapter.ItemCreators, Authored<Ref<StateData_VKT>>(*creator, "lockData"), *creator);
        require(chapter.Items, Authored<Ref<ItemData_VKT>>(*creator, "itemData"), *creator);
    }
    for (const auto* thing : All<InteractableObject_VKT>(scene))
        require(chapter.SaveDatas, Authored<Ref<InteractData_VKT>>(*thing, "data"), *thing);
    for (const auto* obstacle : All<CollectItemObstacle_VKT>(scene))
        require(chapter.Obstacles, Authored<Ref<ObstacleData_VKT>>(*obstacle, "data"), *obstacle);
}

void CheckEnemies(Roots scene, Findings& findings) {
    for (const BotBase* bot : All<BotBase>(scene)) {
        // Covers every class derived from BotBase, inactive ones included.
        findings.Require(!Authored<bool>(*bot, "attackResetGame"), *bot,
                         "attackResetGame would hold the player for good");
    }
    for (const Boss_VKT* boss : All<Boss_VKT>(scene)) {
        findings.Require(!Authored<bool>(*boss, "defaultReady"), *boss, "a boss waits for its face scene");
    }
}

}  // namespace

void CheckWorld(const ChapterData_VKT& chapter, Roots scene, Findings& findings) {
    const std::vector<CheckPointManagerC_VKT*> managers = All<CheckPointManagerC_VKT>(scene);
    findings.Require(managers.size() == 1, chapter.ID, "a world has exactly one checkpoint manager");
    // All that follows goes through this one manager, so with none or several the scene's other
    // rules are left out.
    if (managers.size() != 1) return;
    const CheckPointManagerC_VKT& manager = *managers.front();
    // Compares length, content and order, so two rooms that have changed places already fail.
    findings.Require(std::ranges::equal(manager.GetAllRoomData(), chapter.Datas), manager,
                     "must list the rooms of the chapter's record, in its order");
    findings.Require(All<WorldGate_VKT>(scene).size() + All<EndGate_VKT>(scene).size() > 0, chapter.ID,
                     "a world needs a gate");

    for (const CheckPoint_VKT* checkPoint : manager.Rooms()) {
        CheckStart(*checkPoint, scene, findings);
        // The route is looked for upwards from the checkpoint, which therefore has to sit on or
        // below the object that carries it.
        const AutopilotRoute* route = checkPoint->Object().GetInParents<AutopilotRoute>();
        findings.Require(route, *checkPoint, "a room needs a route");
        if (!route) continue;
        CheckItems(route->Object(), findings);
        CheckRoute(*route, scene, findings);
        CheckReplay(route->Object(), findings);
        // The rule below is for the last room alone.
        if (checkPoint != &manager.GetLastRoom()) continue;
        for (const Component* component : All<Component>(route->Object())) {
            findings.Require(!Kills(component), *component,
                             "a last room cannot kill, since skipping it leads back to the first");
        }
    }
    CheckTriggers(scene, findings);
    CheckResets(chapter, scene, findings);
    CheckEnemies(scene, findings);
}
