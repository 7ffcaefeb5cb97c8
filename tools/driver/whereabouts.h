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
    /// None before the first world, and while the player has touched no checkpoint of this one.
    CheckPoint_VKT* Room() const { return lastTouched.Get(); }
    /// The room's ID; without one, the game's current room, and empty before the first world.
    std::string RoomID() const;

private:
    Ref<CheckPoint_VKT> lastTouched;
};
