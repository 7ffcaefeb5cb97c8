/*
 * Finds rooms in a world's ordered checkpoint list by the unlocked state of their data, and hands
 * itself to GameplayManager_VKT when the world starts. It keeps no current index: the searches
 * walk the list again, so a newly reached room counts at once. They need at least one entry, which
 * Describe demands.
 */
#include "world/flow/check_point_manager.h"

#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "racebots/parkour_area.h"
#include "world/flow/check_point.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/scene_markers.h"

void CheckPointManagerC_VKT::Describe(Fields<CheckPointManagerC_VKT>& fields) {
    fields.Add("rooms", &CheckPointManagerC_VKT::rooms).NotEmpty();
    fields.Add("startPoint", &CheckPointManagerC_VKT::startPoint);
    fields.Add("revivePoints", &CheckPointManagerC_VKT::revivePoints);
    fields.Add("parkourAreas", &CheckPointManagerC_VKT::parkourAreas);
}

void CheckPointManagerC_VKT::OnStart() {
    GameplayManager_VKT::Ins()->InitMap(*this);
    CheckPoint_VKT::OnReachRoom.Subscribe(this, &CheckPointManagerC_VKT::OpenRoomsBefore);
}

// Changes the look only, not the data of the rooms passed by. The reached checkpoint has toggled
// itself before the event.
void CheckPointManagerC_VKT::OpenRoomsBefore(const RoomData_VKT& room) {
    for (const Ref<CheckPoint_VKT>& checkPoint : rooms) {
        if (checkPoint->IsMine(room)) return;
        checkPoint->Toggle(true);
    }
}

CheckPoint_VKT& CheckPointManagerC_VKT::GetCurrentRoom() const {
    size_t index = rooms.size() - 1;
    while (index > 0 && !rooms[index]->Data->IsUnlocked()) --index;
    return *rooms[index];
}

// Walks back to a locked room whose predecessor is unlocked. With unlocked, unlocked, locked,
// locked it leaves index 3, since index 2 is locked, and stops at 2. The index > 0 test also
// guards the look at index - 1.
CheckPoint_VKT& CheckPointManagerC_VKT::GetNextRoom() const {
    size_t index = rooms.size() - 1;
    while (index > 0 && (rooms[index]->Data->IsUnlocked() || !rooms[index - 1]->Data->IsUnlocked())) --index;
    return *rooms[index];
}

CheckPoint_VKT& CheckPointManagerC_VKT::GetRoom(const RoomData_VKT& room) const { return FindRoom(room.ID); }

CheckPoint_VKT& CheckPointManagerC_VKT::FindRoom(std::string_view roomID) const {
    for (const Ref<CheckPoint_VKT>& checkPoint : rooms) {
        if (checkPoint->IsMine(roomID)) return *checkPoint;
    }
    return *rooms.front();
}

bool CheckPointManagerC_VKT::IsLastRoom(const RoomData_VKT& room) const { return GetLastRoom().IsMine(room); }

std::vector<Ref<RoomData_VKT>> CheckPointManagerC_VKT::GetAllRoomData() const {
    std::vector<Ref<RoomData_VKT>> records;
    for (const Ref<CheckPoint_VKT>& checkPoint : rooms) records.push_back(checkPoint->Data);
    return records;
}

Sdk::Parameter CheckPointManagerC_VKT::CurrentRoomParameter() {
    return {"room_id", GameplayManager_VKT::Ins()->CurrentRoomID()};
}
