#pragma once

#include <string>

#include "engine/core/ref.h"

class CheckPoint_VKT;

/// The room that the player is in: that of the checkpoint that it touched last. Back in an earlier room, that is not
/// the game's current room, which is the last one reached.
class Whereabouts {
public:
    /// Before every frame, where the game will look for the triggers that the player touches, and after a placement.
    void Look();
    /// Until the player touches a checkpoint of the world, the game's current room; none before the first world.
    CheckPoint_VKT* Room() const;
    /// The room's ID; without one, the game's current room, and empty before the first world.
    std::string RoomID() const;

private:
    Ref<CheckPoint_VKT> lastTouched;
};
