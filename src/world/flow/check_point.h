#pragma once

#include "engine/scene/component.h"

class RoomData_VKT;

/// The start of a room.
class CheckPoint_VKT : public Component {
public:
    /// On the first pass, when the room is already marked as reached.
    static inline Event<RoomData_VKT&> OnReachRoom;
};
