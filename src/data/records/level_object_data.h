#pragma once

#include <string>

#include "framework/core/base_data.h"

// The records through which objects of a level remember what the player has done to them.

class CollectableData_VKT : public BaseData {
public:
    bool IsCollected() const;
    void SetIsCollected(bool value);
    void ResetData() { SetIsCollected(false); }
};

class InteractData_VKT : public BaseData {
public:
    bool IsInteracted() const;
    void SetIsInteracted(bool value);
    void ResetData() { SetIsInteracted(false); }
};

class BossData_VKT : public BaseData {
public:
    std::string DefeatedKey() const { return "boss_defeated_" + ID; }
    bool IsDefeated() const;
    void SetIsDefeated(bool value);
};

/// Something that opens at an experience level.
class LevelLockerData_VKT : public BaseData {
public:
    static void Describe(Fields<LevelLockerData_VKT>& fields);

    int LevelToUnlock = 0;
};

class ListCollectableData_VKT : public ListBaseData<CollectableData_VKT> {};
class ListInteractData_VKT : public ListBaseData<InteractData_VKT> {};
