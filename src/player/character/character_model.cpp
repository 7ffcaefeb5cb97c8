/*
 * Dresses a pooled character body with copies of a vehicle's model and controls the anchors that
 * hold them. SetVehicle spawns one copy for each anchor of the vehicle's slot, RemoveVehicle hands
 * the copies back to the pool, and ActiveVehicle shows or hides those anchors. The three share
 * currentVehicle, where null means that the body is on foot.
 */
#include "player/character/character_model.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "player/character/character_animator.h"
#include "player/character/model_renderer.h"
#include "world/flow/boosters.h"

void CharacterModel_VKT::Describe(Fields<CharacterModel_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("animator", &CharacterModel_VKT::animator).Required();
    fields.Add("modelRenderer", &CharacterModel_VKT::modelRenderer).Required();
    fields.Add("jetpackSlots", &CharacterModel_VKT::jetpackSlots);
    fields.Add("normalVehicleSlots", &CharacterModel_VKT::normalVehicleSlots);
    fields.Add("footSlots", &CharacterModel_VKT::footSlots);
    fields.Add("hoverBikeSlots", &CharacterModel_VKT::hoverBikeSlots);
    fields.Add("graphics", &CharacterModel_VKT::graphics);
    fields.Add("DieSound", &CharacterModel_VKT::DieSound);
    fields.Add("BackPackSlot", &CharacterModel_VKT::BackPackSlot);
    fields.Add("HandSlot", &CharacterModel_VKT::HandSlot);
}

void CharacterModel_VKT::OnSpawn() {
    RecyclableObject::OnSpawn();
    animator->SetState(AnimationState::Locomotion);
    animator->SetUnscale(false);  // it may last have been the shop's preview
}

// The vehicle copies are pooled apart from the body, so they go back separately, and the body's
// next user finds it on foot.
void CharacterModel_VKT::OnRecycled() { RemoveVehicle(); }

const std::vector<Ref<SceneObject>>& CharacterModel_VKT::GetVehicleSlots(VehicleSlot slot) const {
    switch (slot) {
        case VehicleSlot::Normal: return normalVehicleSlots;
        case VehicleSlot::Jetpack: return jetpackSlots;
        case VehicleSlot::HoverBike: return hoverBikeSlots;
        // Covers Foot, and would also catch a slot added later without a case of its own.
        default: return footSlots;
    }
}

void CharacterModel_VKT::SetVehicle(VehicleData_VKT& vehicle) {
    // Has to come first: it clears currentVehicle and puts the animator on Foot, which would undo
    // the lines below.
    RemoveVehicle();
    currentVehicle = &vehicle;
    animator->ChangeVehicle(vehicle.Type);
    for (SceneObject* slot : GetVehicleSlots(vehicle.Slot)) {
        RecyclableObject& spawned = LumoExtension::PoolObjects::Ins()->Spawn(vehicle.Model, slot);
        spawned.Object().SetLocalScale(Vector3{1});
        vehicleModels.push_back(&spawned);
    }
}

void CharacterModel_VKT::RemoveVehicle() {
    currentVehicle = nullptr;
    PoolExtension::Recyle(vehicleModels);
    animator->ChangeVehicle(VehicleType::Foot);
}

void CharacterModel_VKT::ActiveVehicle(bool on) {
    if (!currentVehicle) return;
    // A vehicle with AlwayTurnOn cannot be hidden, since a request for false becomes true here.
    on = on || currentVehicle->AlwayTurnOn;
    // The exchange stores the new state and yields the old one, so the player can call this in
    // every frame without restarting the tween.
    if (std::exchange(vehicleActive, on) == on) return;

    // A scale-in still running would keep writing the scale of anchors that are now hidden or
    // starting again from zero.
    Tweens::Kill(vehicleTweenID);
    for (const Ref<SceneObject>& slot : GetVehicleSlots(currentVehicle->Slot)) {
        slot->SetActive(on);
        if (!on) continue;
        slot->SetLocalScale({});
        Tweens::Scale(this, *slot, Vector3{1}, 0.3f).SetEase(Ease::OutBack).SetId(vehicleTweenID);
    }
}

void CharacterModel_VKT::ToggleGraphic(bool show) {
    for (const Ref<SceneObject>& part : graphics) {
        // An empty entry is logged with the model's name and skipped, so the remaining parts are
        // still switched.
        if (part) {
            part->SetActive(show);
        } else {
            Log::Info("Toggle graphic: {}", Object().Name());
        }
    }
}
