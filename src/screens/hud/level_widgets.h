#pragma once

#include "engine/tween/tween.h"
#include "framework/core/pool.h"

class CollectorUI_VKT;
class Image;
class LevelLockerData_VKT;
class Text;

/// The experience level, and the way to the next.
class LevelBar_VKT : public Component {
public:
    static void Describe(Fields<LevelBar_VKT>& fields);

private:
    void OnStart() override;
    void Refresh();
    void Show(int level, int exp, int needed);

    Ref<Text> levelText;
    Ref<Image> levelFill;
    Ref<CollectorUI_VKT> collector;
};

/// Covers something until the player has reached a level.
class LevelLocker_VKT : public Component {
public:
    static void Describe(Fields<LevelLocker_VKT>& fields);

    bool CanUnlock() const;
    /// Opens with a show, if that is due.
    void CheckUnlock();

private:
    void OnStart() override;
    void CheckLock();
    void Vanish();

    Ref<SceneObject> lockGroup, unlockGroup;
    Ref<LevelLockerData_VKT> lockData;
    Template<LumoExtension::RecyclableObject> unlockParticle;
    Ref<Text> levelText;
    float timeUnlock = 0;  ///< Real seconds for which `unlockGroup` shows.
    bool isUnlocked = false;
    Tween opening;
};
