/*
 * Carries out world changes behind the transition's curtain: a gate passes the change as a
 * callback, which runs when the transition's opening is complete. A WorldGate_VKT marks its world
 * as finished right on entry, before the curtain.
 */
#include "world/flow/gates.h"

#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "framework/gui/transition_gui.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

namespace {

void BehindCurtain(Callback change) {
    LumoExtension::GUI::TransitionGUI::Ins()->ShowTransition().OnOpenComplete(std::move(change));
}

void RestartGame() { GameplayManager_VKT::Ins()->RestartGame(); }

}  // namespace

void WorldGate_VKT::Describe(Fields<WorldGate_VKT>& fields) {
    fields.Add("worldData", &WorldGate_VKT::worldData).Required();
    fields.Add("nextWorldData", &WorldGate_VKT::nextWorldData);
    fields.Add("endWorldGate", &WorldGate_VKT::endWorldGate);
    fields.Check("nextWorldData", "is required unless the gate ends the game",
                 [](const WorldGate_VKT& gate) { return gate.endWorldGate || gate.nextWorldData; });
}

void WorldGate_VKT::OnPlayerEnter(Player_VKT&) {
    worldData->SetIsFinished(true);
    if (endWorldGate) return BehindCurtain(RestartGame);
    // Captures the next world and not the gate, so the callback needs nothing from this object.
    // Unlocking precedes the load, and the check in Describe demands a next world for this branch.
    BehindCurtain([next = nextWorldData] {
        next->SetIsUnlocked(true);
        WorldLoaderC_VKT::Ins()->LoadWorld(*next);
    });
}

void EndGate_VKT::OnPlayerEnter(Player_VKT&) { BehindCurtain(RestartGame); }
