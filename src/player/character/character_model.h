#pragma once

#include <vector>

#include "framework/core/pool.h"
#include "player/character/character_types.h"

class AudioClip;
class CharacterAnimator_VKT;
class ModelRenderer_VKT;
class VehicleData_VKT;

/// A skin's body, with the anchors for what it rides and carries.
class CharacterModel_VKT : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<CharacterModel_VKT>& fields);

    CharacterAnimator_VKT& Animator() const { return *animator; }
    ModelRenderer_VKT& Renderer() const { return *modelRenderer; }

    void SetVehicle(VehicleData_VKT& vehicle);
    void RemoveVehicle();
    /// Shows the vehicle's anchors, scaling them in, or hides them. Acts only on a change.
    void ActiveVehicle(bool on);
    /// Shows or hides the parts that would block a first-person view.
    void ToggleGraphic(bool show);
    const std::vector<Ref<SceneObject>>& GetVehicleSlots(VehicleSlot slot) const;

    Ref<AudioClip> DieSound;
    Ref<SceneObject> BackPackSlot, HandSlot;

private:
    static constexpr char vehicleTweenID[] = "vehicle_scale";

    void OnSpawn() override;
    void OnRecycled() override;

    Ref<CharacterAnimator_VKT> animator;
    Ref<ModelRenderer_VKT> modelRenderer;
    std::vector<Ref<SceneObject>> jetpackSlots, normalVehicleSlots, footSlots, hoverBikeSlots;
    std::vector<Ref<SceneObject>> graphics;

    std::vector<Ref<RecyclableObject>> vehicleModels;
    Ref<VehicleData_VKT> currentVehicle;
    bool vehicleActive = false;
};
