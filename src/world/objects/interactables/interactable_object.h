#pragma once

#include <vector>

#include "engine/content/template.h"
#include "player/character/character_types.h"
#include "world/objects/feedback.h"

class AudioClip;
class InteractData_VKT;
class ItemData_VKT;
class ParticleSystem;
class Player_VKT;
/// Something that the player uses as soon as it is in reach. One with a record stays used.
class InteractableObject_VKT : public Component {
public:
    static void Describe(Fields<InteractableObject_VKT>& fields);

    /// Whether the player's sensor can find it.
    bool interactable() const;
    void SetInteractable(bool value);

    /// At the moment of the player's action, or when the thrown item lands.
    void Interact(Player_VKT& player);
    void ResetStates();

    ::ActionType ActionType = ::ActionType::Attack;
    Ref<SceneObject> ActionPoint;
    Ref<ItemData_VKT> RequireItem;  ///< One is consumed by a use.
    bool ThrowItem = false;

protected:
    void OnStart() override { ResetStates(); }
    virtual void BeInteract(Player_VKT& player) = 0;
    /// `startState` is true for one that has been used.
    virtual void Init(bool startState) = 0;

private:
    Ref<Collider> mainCollider;
    bool saveState = false;  ///< For authors only: `data` decides.
    Ref<InteractData_VKT> data;
    Ref<ParticleSystem> effect;
    Feedback::Effect recylableEffect;
    Ref<AudioClip> interactSound;
};

/// The player's action sensor.
class InteractableTrigger_VKT : public Component {
public:
    bool HasObject() const { return !detectedObjects.empty(); }
    /// Takes out the latest object that needs nothing the player lacks; none when there is none.
    InteractableObject_VKT* PopInteractableItem();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;

    std::vector<Ref<InteractableObject_VKT>> detectedObjects;
};
