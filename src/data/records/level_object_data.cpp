/*
 * Keeps the saved state of level objects in the preference store and not in the records
 * themselves. Each flag's getter and setter build the same key, a prefix followed by the record's
 * ID, so two records of one type that share an ID also share the flag.
 */
#include "data/records/level_object_data.h"

#include "engine/content/fields.h"
#include "framework/core/prefs_store.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace {
// Part of the saved key: with another prefix, flags stored earlier would read as false again.
constexpr char CollectedKey[] = "collectable_collected_";
constexpr char InteractedKey[] = "is_interacted_";
}  // namespace

bool CollectableData_VKT::IsCollected() const { return GetBool(CollectedKey + ID, false); }
void CollectableData_VKT::SetIsCollected(bool value) { SetBool(CollectedKey + ID, value); }

bool InteractData_VKT::IsInteracted() const { return GetBool(InteractedKey + ID, false); }
void InteractData_VKT::SetIsInteracted(bool value) { SetBool(InteractedKey + ID, value); }

bool BossData_VKT::IsDefeated() const { return GetBool(DefeatedKey(), false); }
void BossData_VKT::SetIsDefeated(bool value) { SetBool(DefeatedKey(), value); }

void LevelLockerData_VKT::Describe(Fields<LevelLockerData_VKT>& fields) {
    fields.Inherit<BaseData>();
    fields.Add("LevelToUnlock", &LevelLockerData_VKT::LevelToUnlock).AtLeast(0);
}
