#pragma once

#include "framework/core/singleton.h"

class ChapterData_VKT;

/// Replaces one world's scene with another's, and keeps the player out of play meanwhile.
class WorldLoaderC_VKT : public LumoExtension::Singleton<WorldLoaderC_VKT> {
public:
    /// The first world has loaded.
    bool IsInitialized() const { return isInitialized; }
    bool IsLoading() const { return runningLoads > 0; }
    /// Set as soon as its load starts; none before the first.
    ChapterData_VKT* CurrentWorld() const { return currentWorld; }

    /// Takes a second of real time. `finish` runs when the player is active again, before the two events. Of
    /// loads that overlap, each takes all its steps, but only the last lifts the cover and gives the player back.
    void LoadWorld(ChapterData_VKT& world, Callback finish = {});

    static inline Event<> OnLoadWorldStart;
    static inline Event<ChapterData_VKT&> OnLoadedNewWorld;
    static inline Event<> OnLoadedNewWorlds;

private:
    Routine IELoadWorld(Ref<ChapterData_VKT> world, Callback finish);
    void ShowLoadGUI();
    void CloseLoadGUI(ChapterData_VKT& world);

    Ref<ChapterData_VKT> currentWorld;
    bool isInitialized = false;
    int runningLoads = 0;
};

/// Parks the player and the camera in a scene that is shown without play.
class HomeScene_VKT : public Component {
public:
    static void Describe(Fields<HomeScene_VKT>& fields);

private:
    void OnStart() override;

    Ref<SceneObject> playerPoint, viewPoint;
};
