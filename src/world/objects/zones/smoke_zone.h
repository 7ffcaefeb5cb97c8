#pragma once

#include "framework/core/pool.h"
#include "player/player_triggers.h"

/// A cloud that hides the player from enemies. However it ends, it gives back exactly what it added to the player's
/// count of clouds.
class SmokeZone_VKT : public LumoExtension::RecyclableObject,
                      public IPlayerEnterTrigger_VKT,
                      public IPlayerExitTrigger_VKT {
public:
    void OnPlayerEnter(Player_VKT& entering) override;
    void OnPlayerExit(Player_VKT&) override { Release(); }

private:
    void OnRecycled() override { Release(); }
    void OnDestroy() override { Release(); }
    void Release();

    Ref<Player_VKT> player;  ///< While it is counted.
};
