/*
 * Lets the player plant a bomb, runs a countdown, and then removes two scene objects. BeInteract
 * spawns the bomb, closes the spot to further use and starts the countdown, whose end calls
 * Explosion. For a spot used earlier, Init goes straight to the state after the blast, with no
 * sound, effect or damage.
 */
#include "world/objects/interactables/bomb_plan.h"

#include "data/records/item_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "framework/core/transform_extension.h"
#include "player/player.h"
#include "screens/hud/countdowns.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/feedback.h"
#include "world/objects/items/item.h"

using namespace LumoExtension;

void BombPlan_VKT::Describe(Fields<BombPlan_VKT>& fields) {
    fields.Inherit<InteractableObject_VKT>();
    fields.Add("countDown", &BombPlan_VKT::countDown).Required();
    fields.Add("timeCountdown", &BombPlan_VKT::timeCountdown).AtLeast(0);
    fields.Add("explosionSound", &BombPlan_VKT::explosionSound);
    fields.Add("main", &BombPlan_VKT::main).Required();
    fields.Add("destroyObject", &BombPlan_VKT::destroyObject).Required();
    fields.Add("explosionEffect", &BombPlan_VKT::explosionEffect).Required();
    fields.Add("killRange", &BombPlan_VKT::killRange).AtLeast(0);
    fields.Add("itemParent", &BombPlan_VKT::itemParent).Required();
    fields.Add("guide", &BombPlan_VKT::guide).Required();
    // BeInteract dereferences RequireItem, so this check is there to keep a null from reaching it.
    fields.Check("RequireItem", "must name the bomb",
                 [](const BombPlan_VKT& self) { return self.RequireItem != nullptr; });
}

void BombPlan_VKT::Init(bool startState) {
    SetBlownUp(startState);
    SetInteractable(!startState);
    countDown->Object().SetActive(false);
}

void BombPlan_VKT::BeInteract(Player_VKT&) {
    PoolObjects::Ins()->Spawn(RequireItem->Prefab, itemParent.Get()).Free(*itemParent);
    SetInteractable(false);
    countDown->Object().SetActive(true);
    guide->SetActive(false);
    // WhileAlive ties the callback to this component, so a countdown that outlasts it does not
    // call Explosion on a destroyed object.
    countDown->CountDown(timeCountdown, WhileAlive(this, [this] { Explosion(); }));
}

void BombPlan_VKT::Explosion() {
    Feedback::Play(explosionSound);
    explosionEffect->Play();
    SetBlownUp(true);
    Player_VKT& player = GameplayManager_VKT::Ins()->GetPlayer();
    // The distance is taken at the blast, not at the planting, so a player who gets beyond
    // killRange during the countdown is not hurt.
    if (TransformExtension::IsInRange(Object(), player.Object().Position(), killRange))
        player.TakeDamage(true, "BoomPlan", false);
}

void BombPlan_VKT::SetBlownUp(bool blownUp) {
    main->SetActive(!blownUp);
    destroyObject->SetActive(!blownUp);
}
