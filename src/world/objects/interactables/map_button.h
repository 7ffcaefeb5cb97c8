#pragma once

#include <vector>

#include "world/objects/interactables/interactable_object.h"

class Toggler_VKT;

/// Opens togglers: its own parts, and things elsewhere in the level.
class MapButton_VKT : public InteractableObject_VKT {
public:
    static void Describe(Fields<MapButton_VKT>& fields);

    /// A button that is on cannot be pressed.
    void SetState(bool isOn) { SetInteractable(!isOn); }
    void SetObjectState(bool isOpen);
    std::vector<Ref<Toggler_VKT>> AllToggles() const;
    size_t TotalToggle() const { return outsideToggles.size() + insideToggles.size(); }

private:
    void OnStart() override;
    void BeInteract(Player_VKT& player) override;
    void Init(bool startState) override;
    void TurnOnObjects();
    void FinishTurnOn();
    void OnPlayerRevive();

    bool autoClose = false;
    float timeWaitClose = 0;  ///< Real seconds, from when everything is open.
    bool closeWhenPlayerRevive = false;
    Ref<SceneObject> objectParent;  ///< For authors only.
    std::vector<Ref<Toggler_VKT>> outsideToggles, insideToggles;
};
