#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/locked_feature_data.h"

class ChapterData_VKT;
class InteractData_VKT;
class ItemData_VKT;
class ObstacleData_VKT;

/// The stretch from one checkpoint to the next. It is unlocked once it has been reached.
class RoomData_VKT : public LockedFeatureData {
public:
    static void Describe(Fields<RoomData_VKT>& fields);

    /// Unlocks its chapter too.
    void Reach();
    std::string ResourcePath() const { return "Rooms/" + Name; }

    // These four are for authors only.
    Vector3 ScenePosition, SceneEulerAngles;
    bool ShowSpeedBooster = false;
    bool IsBossRoom = false;

    Ref<ChapterData_VKT> World;
};

class ListRoomData_VKT : public ListBaseData<RoomData_VKT> {};

/// An item creator's record: it is unlocked once the item has been taken.
class StateData_VKT : public LockedFeatureData {};

/// One world: its rooms in play order, and all that playing it again resets. `Name` is the name of its scene.
class ChapterData_VKT : public ListBaseData<RoomData_VKT> {
public:
    static void Describe(Fields<ChapterData_VKT>& fields);

    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    bool IsFinished() const;
    void SetIsFinished(bool value);

    /// The first room when none is reached.
    RoomData_VKT& GetLastUnlockedRoom() const { return GetStage(GetLastUnlockedRoomIndex()); }
    int GetLastUnlockedRoomIndex() const;
    /// The first room for an index outside the list.
    RoomData_VKT& GetStage(int index) const { return *Datas[index >= 0 && index < std::ssize(Datas) ? index : 0]; }
    /// Starts the chapter over. It stays unlocked.
    void ResetData();

    std::vector<Ref<ItemData_VKT>> Items;
    std::vector<Ref<StateData_VKT>> ItemCreators;
    std::vector<Ref<InteractData_VKT>> SaveDatas;
    std::vector<Ref<ObstacleData_VKT>> Obstacles;
    bool DefaultUnlock = false;
    bool ShowChapterName = false;
};

/// All the chapters, in play order. A search that finds no chapter gives the first.
class ListChapterData_VKT : public ListBaseData<ChapterData_VKT> {
public:
    static void Describe(Fields<ListChapterData_VKT>& fields);

    ChapterData_VKT& GetLastUnlockedChapter() const;
    RoomData_VKT& GetLastUnlockedRoom() const { return GetLastUnlockedChapter().GetLastUnlockedRoom(); }
    int GetLastUnlockedStageIndex() const { return GetLastUnlockedChapter().GetLastUnlockedRoomIndex(); }
    ChapterData_VKT& FindChapter(std::string_view roomID) const;
    std::vector<Ref<RoomData_VKT>> AllRooms() const;
    RoomData_VKT& FirstRoom() const { return Datas.front()->GetStage(0); }

    std::string SelectedChapterID() const;
    void SetSelectedChapterID(const std::string& id);
    bool IsSelectedChapter() const { return !SelectedChapterID().empty(); }
};
