#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class BodyIk;
class CharacterModel_VKT;
class HatData_VKT;
class SkinData_VKT;
class VehicleData_VKT;
namespace LumoExtension {
class RecyclableObject;
}

/// The visible character: it holds one skin's model, turns it, and keeps its speed, vehicle and look across skins.
class CharacterGraphic_VKT : public Component {
public:
    static void Describe(Fields<CharacterGraphic_VKT>& fields);

    /// None until the first `ChangeModel`, unless one is authored below it.
    CharacterModel_VKT* Model() const { return model; }
    void ChangeModel(const SkinData_VKT& skin);
    /// Sends the model back to the pool, where another character can wear it, and leaves none.
    void ReleaseModel();

    VehicleData_VKT* CurrentVehicle() const { return currentVehicle; }
    bool HasVehicle() const { return CurrentVehicle() != nullptr; }
    /// After the vehicle's time, in real seconds, whatever vehicle is current then is removed.
    void SetVehicle(VehicleData_VKT& vehicle);
    void RemoveVehicle();

    void SetRotation(Quaternion rotation);
    void SetTargetRotation(Quaternion rotation) { targetRotation = rotation; }
    void RotateTo(Quaternion rotation);
    /// One frame's turn towards the target rotation.
    void UpdateRotation();

    void SetSpeed(float value);
    void ToggleView(bool thirdPerson);
    /// False makes it see-through.
    void SetVisible(bool visible);

    static inline Event<bool> OnToggleFly;
    static inline Event<VehicleData_VKT&> OnEquipVehicle;
    Event<> OnDestroyOldModel;
    Event<CharacterModel_VKT&> OnChangeModel;

    Ref<BodyIk> GrounderIk;  ///< The solver found below it when it was created.

private:
    void OnCreate() override;

    float rotationSpeed = 12;  ///< Easing rate, a second.
    Ref<SceneObject> main;     ///< Models are spawned under it.

    Ref<CharacterModel_VKT> model;
    Ref<VehicleData_VKT> currentVehicle;
    Quaternion targetRotation;
    Tween rotateTween;
    Tween vehicleTimeout;  ///< Takes the current vehicle away when its real time is up.
    float speed = 0;
    bool isTps = false;
    bool isVisible = true;
};

/// Puts a hat on one of a model's slots.
class HatManager_VKT : public Component {
public:
    static void Describe(Fields<HatManager_VKT>& fields);

    void ChangeHat(const HatData_VKT& hat);

private:
    std::vector<Ref<SceneObject>> slots;
    Ref<LumoExtension::RecyclableObject> currentHat;
};
