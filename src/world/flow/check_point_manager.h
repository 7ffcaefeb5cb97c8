#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/analytics.h"

class CheckPoint_VKT;
class RevivePoint_VKT;
class RoomData_VKT;
namespace NPBot {
class ParkourArea;
}

/// A world's checkpoints, in course order. A search that finds none gives the first.
class CheckPointManagerC_VKT : public Component {
public:
    static void Describe(Fields<CheckPointManagerC_VKT>& fields);

    const std::vector<Ref<CheckPoint_VKT>>& Rooms() const { return rooms; }
    /// The last one reached.
    CheckPoint_VKT& GetCurrentRoom() const;
    /// The last locked one that follows a reached one.
    CheckPoint_VKT& GetNextRoom() const;
    CheckPoint_VKT& GetLastRoom() const { return *rooms.back(); }
    CheckPoint_VKT& GetRoom(const RoomData_VKT& room) const;
    CheckPoint_VKT& FindRoom(std::string_view roomID) const;
    bool IsLastRoom(const RoomData_VKT& room) const;
    std::vector<Ref<RoomData_VKT>> GetAllRoomData() const;
    SceneObject* StartPoint() const { return startPoint; }

    /// "room_id", for analytics events. Also known while one world replaces another.
    static Sdk::Parameter CurrentRoomParameter();

    std::vector<Ref<NPBot::ParkourArea>> parkourAreas;  ///< One for each room, or none for a world without a race.

private:
    void OnStart() override;
    void OpenRoomsBefore(const RoomData_VKT& room);

    std::vector<Ref<CheckPoint_VKT>> rooms;
    Ref<SceneObject> startPoint;
    std::vector<Ref<RevivePoint_VKT>> revivePoints;
};
