#pragma once

#include <string>

#include "player/player_triggers.h"

/// Tells its listeners when the player comes and goes.
class PlayerTriggerArea_VKT : public Component, public IPlayerEnterTrigger_VKT, public IPlayerExitTrigger_VKT {
public:
    void OnPlayerEnter(Player_VKT& player) override { OnTriggerPlayerEnter.Raise(player); }
    void OnPlayerExit(Player_VKT& player) override { OnTriggerPlayerExit.Raise(player); }

    Event<Player_VKT&> OnTriggerPlayerEnter, OnTriggerPlayerExit;
};

/// Reports each of the player's entries to the analytics.
class PlayerEnterTracking_VKT : public Component, public IPlayerEnterTrigger_VKT {
public:
    static void Describe(Fields<PlayerEnterTracking_VKT>& fields);

    void OnPlayerEnter(Player_VKT& player) override;

private:
    std::string eventName;
};
