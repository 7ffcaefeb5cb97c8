#pragma once

#include <string>

#include "engine/core/ref.h"

class CheckPoint_VKT;

/// The room that the player is in: that of the checkpoint that it stands in, or last stood in. Back in an earlier room,
/// that is not the game's current room, which is the last one reached.
class Whereabouts {
public:
    /// After every frame, so that no checkpoint that the player runs through is missed.
    void Update();
    /// None before the first world, and while the player has touched no checkpoint of this one.
    CheckPoint_VKT* Room() const;
    /// The room's ID; without one, the game's current room, and empty before the first world.
    std::string RoomID() const;

private:
    static CheckPoint_VKT* Touched();

    Ref<CheckPoint_VKT> lastTouched;
};
