/*
 * Turns a capsule overlap, taken at each check, into stay, enter and exit calls by comparing the
 * instance ids touched now with those kept from the check before.
 */
#include "player/player_triggers.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "player/player.h"

void PlayerTriggerManager_VKT::Describe(Fields<PlayerTriggerManager_VKT>& fields) {
    fields.Add("player", &PlayerTriggerManager_VKT::player).Required();
    fields.Add("controller", &PlayerTriggerManager_VKT::controller).Required();
}

void PlayerTriggerManager_VKT::Check() {
    const Vector3 middle = player->Object().Position() + controller->Center();
    std::vector<int> ids;
    std::vector<PlayerExitData> exits;
    for (Collider* collider :
         Physics::OverlapCapsule(middle, middle + Math::Up * controller->Height(), controller->Radius())) {
        SceneObject& touched = collider->Object();
        const int id = ids.emplace_back(touched.InstanceId());
        for (auto* trigger : touched.GetAll<IPlayerStayTrigger_VKT>()) trigger->OnPlayerStay(*player);
        // `stayingIds` still holds the previous check here. With 4 and 7 before and 7 and 9 now, 7
        // gets only a stay, 9 a stay and then its enter, and 4 its exit below.
        if (!std::ranges::count(stayingIds, id)) {
            for (auto* trigger : touched.GetAll<IPlayerEnterTrigger_VKT>()) trigger->OnPlayerEnter(*player);
        }
        for (auto* trigger : touched.GetAll<IPlayerExitTrigger_VKT>()) exits.push_back({trigger, id, &touched});
    }

    stayingIds = std::move(ids);
    // The new exits are stored before the old ones run. `AttachMain` is tested first, because
    // `Trigger` dangles once its object is destroyed.
    for (const PlayerExitData& exit : std::exchange(stayingExits, std::move(exits))) {
        if (exit.AttachMain && !std::ranges::count(stayingIds, exit.ID)) exit.Trigger->OnPlayerExit(*player);
    }
}
