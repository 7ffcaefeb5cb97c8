/*
 * Zones report the player's comings and goings to their group, which keeps a list of the occupied
 * ones and switches `main` by whether that list is empty. Zones may overlap: entering A, then B,
 * then leaving A leaves B in the list, so `main` stays on until B is left too.
 */
#include "world/objects/zones/dynamic_group.h"

#include "engine/content/fields.h"
#include "framework/core/component_extension.h"
#include "world/objects/traps/player_trigger.h"

using namespace LumoExtension;

void DynamicGroup_VKT::Describe(Fields<DynamicGroup_VKT>& fields) {
    fields.Add("main", &DynamicGroup_VKT::main).Required();
    fields.Add("insideZones", &DynamicGroup_VKT::insideZones);
}

void DynamicGroup_VKT::OnPlayerEnterZone(DynamicZone_VKT& zone) {
    // A zone reported twice is listed once, so one exit clears it.
    ComponentExtension::AddUniqueComponent(zones, &zone);
    UpdateState();
}

void DynamicGroup_VKT::OnPlayerExitZone(DynamicZone_VKT& zone) {
    ComponentExtension::RemoveComponent(zones, &zone);
    UpdateState();
}

void DynamicGroup_VKT::Toggle(bool value) {
    if (main->ActiveSelf() != value) main->SetActive(value);
}

void DynamicZone_VKT::Describe(Fields<DynamicZone_VKT>& fields) {
    fields.Add("group", &DynamicZone_VKT::group).Required();
}

void DynamicZone_VKT::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) group->OnPlayerEnterZone(*this);
}

void DynamicZone_VKT::OnTriggerExit(Collider& other) {
    if (group && PlayerOf(other)) group->OnPlayerExitZone(*this);
}
