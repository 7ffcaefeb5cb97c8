#pragma once

#include <vector>

#include "engine/scene/component.h"

class DynamicZone_VKT;

/// A part of the level that is on while the player is in any of its zones. Until the first entry it stays as authored.
class DynamicGroup_VKT : public Component {
public:
    static void Describe(Fields<DynamicGroup_VKT>& fields);

    int ActiveZoneCount() const { return static_cast<int>(zones.size()); }
    void OnPlayerEnterZone(DynamicZone_VKT& zone);
    void OnPlayerExitZone(DynamicZone_VKT& zone);

private:
    void UpdateState() { Toggle(!zones.empty()); }
    void Toggle(bool value);

    Ref<SceneObject> main;
    std::vector<Ref<DynamicZone_VKT>> insideZones;  ///< For authors only.
    std::vector<Ref<DynamicZone_VKT>> zones;        ///< Those that the player is in.
};

class DynamicZone_VKT : public Component {
public:
    static void Describe(Fields<DynamicZone_VKT>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<DynamicGroup_VKT> group;
};
