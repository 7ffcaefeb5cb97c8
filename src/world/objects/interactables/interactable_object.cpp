#include "world/objects/interactables/interactable_object.h"

#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/core/pool.h"
#include "world/flow/world_loader.h"

void InteractableObject_VKT::Describe(Fields<InteractableObject_VKT>& fields) {
    fields.Add("ActionType", &InteractableObject_VKT::ActionType);
    fields.Add("ActionPoint", &InteractableObject_VKT::ActionPoint).Required();
    fields.Add("mainCollider", &InteractableObject_VKT::mainCollider).Required();
    fields.Add("saveState", &InteractableObject_VKT::saveState);
    fields.Add("data", &InteractableObject_VKT::data);
    fields.Add("RequireItem", &InteractableObject_VKT::RequireItem);
    fields.Add("ThrowItem", &InteractableObject_VKT::ThrowItem);
    fields.Add("effect", &InteractableObject_VKT::effect);
    fields.Add("recylableEffect", &InteractableObject_VKT::recylableEffect);
    fields.Add("interactSound", &InteractableObject_VKT::interactSound);
}

bool InteractableObject_VKT::interactable() const { return mainCollider->Enabled(); }

void InteractableObject_VKT::SetInteractable(bool value) { mainCollider->SetEnabled(value); }

void InteractableObject_VKT::ResetStates() { Init(data && data->IsInteracted()); }

void InteractableObject_VKT::Interact(Player_VKT& player) {
    if (data) data->SetIsInteracted(true);
    BeInteract(player);
    if (RequireItem) RequireItem->Consume(1);
    if (effect) effect->Play();
    Feedback::Spawn(recylableEffect, ActionPoint->Position());
    Feedback::Play(interactSound);
}

void InteractableTrigger_VKT::OnStart() {
    WorldLoaderC_VKT::OnLoadedNewWorld.Subscribe(this, [this](ChapterData_VKT&) { detectedObjects.clear(); });
}

void InteractableTrigger_VKT::OnTriggerEnter(Collider& other) {
    auto* found = other.Object().Get<InteractableObject_VKT>();
    if (found && !std::ranges::count(detectedObjects, found, &Ref<InteractableObject_VKT>::Get))
        detectedObjects.push_back(found);
}

void InteractableTrigger_VKT::OnTriggerExit(Collider& other) {
    std::erase(detectedObjects, other.Object().Get<InteractableObject_VKT>());
}

InteractableObject_VKT* InteractableTrigger_VKT::PopInteractableItem() {
    InteractableObject_VKT* usable = nullptr;
    for (InteractableObject_VKT* obj : detectedObjects) {
        if (obj && (!obj->RequireItem || obj->RequireItem->Quantity() > 0)) usable = obj;
    }
    std::erase(detectedObjects, usable);
    return usable;
}
