/*
 * Holds a character's pooled model and carries its settings from one skin to the next. Setters
 * store their value and pass it on if there is a model, and ChangeModel applies the stored values
 * to the new one. Vehicles run on a timer that ends in RemoveVehicle. HatManager_VKT swaps pooled
 * hats in the same way, by slot.
 */
#include "player/character/character_graphic.h"

#include "data/records/shop_data.h"
#include "engine/animation/body_ik.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "player/character/character_animator.h"
#include "player/character/character_model.h"
#include "player/character/model_renderer.h"
#include "world/flow/boosters.h"

using LumoExtension::PoolObjects;

void CharacterGraphic_VKT::Describe(Fields<CharacterGraphic_VKT>& fields) {
    fields.Add("rotationSpeed", &CharacterGraphic_VKT::rotationSpeed).Positive();
    fields.Add("main", &CharacterGraphic_VKT::main).Required();
}

void CharacterGraphic_VKT::OnCreate() {
    // Keeps a model that ChangeModel has already set.
    if (!model) model = Object().GetInChildren<CharacterModel_VKT>();
    GrounderIk = Object().GetInChildren<BodyIk>();
}

void CharacterGraphic_VKT::ChangeModel(const SkinData_VKT& skin) {
    ReleaseModel();
    model = &PoolObjects::Ins()->Spawn(skin.ModelPrefab, main.Get());
    // From here on the settings are put on again, because a pooled model may come from another
    // wearer. The event is last, so listeners get a model that is ready.
    model->Object().SetLocalScale(Vector3{1});
    model->Animator().SetSpeed(speed);
    if (currentVehicle) model->SetVehicle(*currentVehicle);
    model->Renderer().SetVisible(isVisible);
    model->ToggleGraphic(isTps);
    OnChangeModel.Raise(*model);
}

void CharacterGraphic_VKT::ReleaseModel() {
    if (!model) return;
    model->Recycle();
    // Raised while the member is still set, so listeners can still reach the old model through
    // Model().
    OnDestroyOldModel.Raise();
    model = nullptr;
}

void CharacterGraphic_VKT::SetVehicle(VehicleData_VKT& vehicle) {
    // Listeners of OnEquipVehicle above still see the previous vehicle in CurrentVehicle().
    OnEquipVehicle.Raise(vehicle);
    // Each vehicle has its own time: an earlier one's running out must not take this one away.
    vehicleTimeout.Kill();
    // If a vehicle of 30 seconds is replaced after 20 by another of 30, the removal comes at 50
    // and not at 30.
    vehicleTimeout = Tweens::DelayedCall(this, vehicle.TimeUse, [this] { RemoveVehicle(); });
    currentVehicle = &vehicle;
    if (model) model->SetVehicle(vehicle);
    OnToggleFly.Raise(vehicle.IsFly);
}

void CharacterGraphic_VKT::RemoveVehicle() {
    // An early removal also ends the timer, which could otherwise fire later. Without a vehicle
    // the call is harmless, but still raises OnToggleFly with false.
    vehicleTimeout.Kill();
    currentVehicle = nullptr;
    if (model) model->RemoveVehicle();
    OnToggleFly.Raise(false);
}

void CharacterGraphic_VKT::SetRotation(Quaternion rotation) {
    // The target moves along, or the next UpdateRotation would turn the character back.
    targetRotation = rotation;
    Object().SetRotation(rotation);
}

void CharacterGraphic_VKT::RotateTo(Quaternion rotation) {
    targetRotation = rotation;
    // Two tweens would pull the same rotation towards different ends.
    rotateTween.Kill();
    rotateTween = Tweens::Rotate(this, Object(), rotation, 0.5f);
}

void CharacterGraphic_VKT::UpdateRotation() {
    // At rate 12 and 60 frames a second, this covers a fifth of the remaining turn each frame.
    Object().SetRotation(Math::Lerp(Object().Rotation(), targetRotation, rotationSpeed * Time::Delta()));
}

void CharacterGraphic_VKT::SetSpeed(float value) {
    speed = value;
    if (model) model->Animator().SetSpeed(value);
}

void CharacterGraphic_VKT::ToggleView(bool thirdPerson) {
    isTps = thirdPerson;
    if (model) model->ToggleGraphic(thirdPerson);
}

void CharacterGraphic_VKT::SetVisible(bool visible) {
    isVisible = visible;
    if (model) model->Renderer().SetVisible(visible);
}

void HatManager_VKT::Describe(Fields<HatManager_VKT>& fields) {
    fields.Add("slots", &HatManager_VKT::slots).NotEmpty();
}

void HatManager_VKT::ChangeHat(const HatData_VKT& hat) {
    // Tested before the old hat is recycled, so a hat that does not fit leaves the current one on.
    // With two slots, slot 2 is refused.
    if (hat.Slot >= std::ssize(slots)) return Log::Error("{} has no slot for the hat {}", Object().Path(), hat.ID);
    if (currentHat) currentHat->Recycle();
    currentHat = &PoolObjects::Ins()->Spawn(hat.ModelPrefab, slots[hat.Slot].Get());
    currentHat->Object().SetLocalScale(Vector3{1});
}
