/*
 * Opens a chest through its toggler group and activates the items inside when the group reports
 * that it is done. For a chest opened earlier, Init sets the open state and activates them at
 * once. The bomb item waits for that activation before contact sets it off.
 */
#include "world/objects/interactables/chest.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "framework/core/pool.h"
#include "player/player.h"
#include "world/objects/togglers/togglers.h"

void Chest_VKT::Describe(Fields<Chest_VKT>& fields) {
    fields.Inherit<InteractableObject_VKT>();
    fields.Add("togglerGroup", &Chest_VKT::togglerGroup).Required();
    fields.Add("insideItems", &Chest_VKT::insideItems);
    // A missing group passes this check because Required covers it. Only a group that is present
    // but empty fails.
    fields.Check("togglerGroup", "has no togglers, so it would never finish opening",
                 [](const Chest_VKT& self) { return !self.togglerGroup || !self.togglerGroup->IsEmpty(); });
}

void Chest_VKT::Init(bool startState) {
    togglerGroup->SetState(startState);
    SetInteractable(!startState);
    if (startState) ActivateItems();
}

void Chest_VKT::BeInteract(Player_VKT&) {
    SetInteractable(false);
    togglerGroup->Open(WhileAlive(this, [this] { ActivateItems(); }));
}

void Chest_VKT::ActivateItems() {
    for (const auto& item : insideItems) item->Activate();
}

void ChestBombItem_VKT::Describe(Fields<ChestBombItem_VKT>& fields) {
    fields.Inherit<ChestItem_VKT>();
    fields.Add("boomEffect", &ChestBombItem_VKT::boomEffect);
    fields.Add("sound", &ChestBombItem_VKT::sound);
}

void ChestBombItem_VKT::OnPlayerStay(Player_VKT& player) {
    // isActivated is tested first, so contact before the chest is open does not use up isExploded.
    if (!isActivated || std::exchange(isExploded, true)) return;
    player.TakeDamage(false, "ChestBoom", false);
    Feedback::Play(sound);
    Feedback::Spawn(boomEffect, Object().Position());
    Object().SetActive(false);
}
