#pragma once

#include "world/objects/traps/player_trigger.h"

class CameraViewGroup_VKT;
class PoliceBot_VKT;

/// Introduces a guard or a boss with a camera scene, once, and then lets it loose.
class ViewBotFaceTrigger_VKT : public PlayerTriggerC_VKT {
public:
    static void Describe(Fields<ViewBotFaceTrigger_VKT>& fields);

private:
    void OnCreate() override;
    void OnTriggerPlayerEnter(Player_VKT& player) override;
    void OnPlayerRevive() { isView = false; }
    Routine IEView();

    Ref<CameraViewGroup_VKT> viewGroup;
    Ref<PoliceBot_VKT> bot;
    bool isView = false;
};
