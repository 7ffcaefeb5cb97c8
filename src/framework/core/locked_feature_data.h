#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/base_data.h"

/// A record that the player can unlock and own. Owning it passes on to the records it links.
class LockedFeatureData : public BaseData {
public:
    static void Describe(Fields<LockedFeatureData>& fields);

    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    bool IsOwned() const;
    void SetIsOwned(bool value);

    void Unlock();
    /// Back to `DefaultUnlocked`, which may leave it unlocked.
    void Lock() { SetIsUnlocked(DefaultUnlocked); }
    /// Unlocks it if need be. Its linked records are owned before it is.
    virtual void Own(const std::string& placement);
    void UnlockNextFeatures();
    void ResetData();

    /// Each carries the record's ID.
    static inline Event<const std::string&> OnOwned, OnUnlocked;

    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    std::vector<Ref<LockedFeatureData>> FeaturesToUnlock;  ///< Features to unlock when owned this.
    std::vector<Ref<LockedFeatureData>> FeaturesToOwn;     ///< Features to own when owned this.

private:
    bool OwnsItself() const;
};
