/*
 * Counts a player once until release: repeated entries add nothing, and repeated releases take
 * nothing.
 */
#include "world/objects/zones/smoke_zone.h"

#include "player/player.h"

void SmokeZone_VKT::OnPlayerEnter(Player_VKT& entering) {
    if (player) return;
    player = &entering;
    ++player->SmokeZoneCount;
}

void SmokeZone_VKT::Release() {
    if (player) --player->SmokeZoneCount;
    player = nullptr;
}
