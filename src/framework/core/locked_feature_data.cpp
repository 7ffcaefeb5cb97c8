#include "framework/core/locked_feature_data.h"

#include <set>

#include "engine/content/fields.h"
#include "framework/core/prefs_store.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace {
constexpr char UNLOCK_KEY[] = "FEATURE_UNLOCKED_";
constexpr char OWNED_KEY[] = "FEATURE_OWNED_";
}  // namespace

void LockedFeatureData::Describe(Fields<LockedFeatureData>& fields) {
    fields.Inherit<BaseData>();
    fields.Add("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked);
    fields.Add("DefaultOwned", &LockedFeatureData::DefaultOwned);
    fields.Add("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock);
    fields.Add("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
    fields.Check("FeaturesToOwn", "leads back to this record",
                 [](const LockedFeatureData& self) { return !self.OwnsItself(); });
}

bool LockedFeatureData::IsUnlocked() const { return GetBool(UNLOCK_KEY + ID, DefaultUnlocked); }
void LockedFeatureData::SetIsUnlocked(bool value) { SetBool(UNLOCK_KEY + ID, value); }
bool LockedFeatureData::IsOwned() const { return GetBool(OWNED_KEY + ID, DefaultOwned); }
void LockedFeatureData::SetIsOwned(bool value) { SetBool(OWNED_KEY + ID, value); }

void LockedFeatureData::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked.Raise(ID);
}

void LockedFeatureData::Own(const std::string& /*placement*/) {
    if (!IsUnlocked()) Unlock();
    UnlockNextFeatures();
    SetIsOwned(true);
    OnOwned.Raise(ID);
}

void LockedFeatureData::UnlockNextFeatures() {
    for (const auto& feature : FeaturesToUnlock) feature->Unlock();
    for (const auto& feature : FeaturesToOwn) feature->Own("");
}

void LockedFeatureData::ResetData() {
    SetIsOwned(DefaultOwned);
    SetIsUnlocked(DefaultUnlocked);
}

bool LockedFeatureData::OwnsItself() const {
    std::set<const LockedFeatureData*> reached;
    std::vector<const LockedFeatureData*> pending{this};
    while (!pending.empty()) {
        const LockedFeatureData* owner = pending.back();
        pending.pop_back();
        for (const LockedFeatureData* feature : owner->FeaturesToOwn) {
            if (feature && reached.insert(feature).second) pending.push_back(feature);
        }
    }
    return reached.contains(this);
}
