#include "world/objects/interactables/map_button.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "player/player.h"
#include "world/objects/togglers/togglers.h"

void MapButton_VKT::Describe(Fields<MapButton_VKT>& fields) {
    fields.Inherit<InteractableObject_VKT>();
    fields.Add("autoClose", &MapButton_VKT::autoClose);
    fields.Add("timeWaitClose", &MapButton_VKT::timeWaitClose).AtLeast(0);
    fields.Add("closeWhenPlayerRevive", &MapButton_VKT::closeWhenPlayerRevive);
    fields.Add("objectParent", &MapButton_VKT::objectParent);
    fields.Add("outsideToggles", &MapButton_VKT::outsideToggles);
    fields.Add("insideToggles", &MapButton_VKT::insideToggles);
    fields.Check("", "has no togglers", [](const MapButton_VKT& self) { return self.TotalToggle() > 0; });
}

void MapButton_VKT::OnStart() {
    Player_VKT::OnRevive.Subscribe(this, &MapButton_VKT::OnPlayerRevive);
    InteractableObject_VKT::OnStart();
}

void MapButton_VKT::Init(bool startState) {
    SetState(startState);
    SetObjectState(startState);
}

std::vector<Ref<Toggler_VKT>> MapButton_VKT::AllToggles() const {
    std::vector<Ref<Toggler_VKT>> all = outsideToggles;
    all.insert(all.end(), insideToggles.begin(), insideToggles.end());
    return all;
}

void MapButton_VKT::SetObjectState(bool isOpen) {
    for (const auto& toggler : AllToggles()) toggler->SetState(isOpen);
}

void MapButton_VKT::BeInteract(Player_VKT&) {
    SetState(true);
    TurnOnObjects();
}

void MapButton_VKT::TurnOnObjects() {
    OpenTogglers(AllToggles(), WhileAlive(this, [this] { FinishTurnOn(); }));
}

void MapButton_VKT::FinishTurnOn() {
    if (!autoClose) return;
    Tweens::DelayedCall(this, timeWaitClose, [this] {
        SetState(false);
        for (const auto& toggler : AllToggles()) toggler->Close();
    });
}

void MapButton_VKT::OnPlayerRevive() {
    if (closeWhenPlayerRevive) Init(false);
}
