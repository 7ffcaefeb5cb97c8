#pragma once

#include "engine/scene/component.h"
#include "player/player_triggers.h"

class ChapterData_VKT;

/// Finishes its world and, behind the curtain, leads to the next or starts the game over.
class WorldGate_VKT : public Component, public IPlayerEnterTrigger_VKT {
public:
    static void Describe(Fields<WorldGate_VKT>& fields);

    void OnPlayerEnter(Player_VKT& player) override;

private:
    Ref<ChapterData_VKT> worldData, nextWorldData;
    bool endWorldGate = false;
};

/// Starts the game over, behind the curtain.
class EndGate_VKT : public Component, public IPlayerEnterTrigger_VKT {
public:
    void OnPlayerEnter(Player_VKT& player) override;
};
