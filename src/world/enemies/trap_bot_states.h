#pragma once

#include "engine/core/ref.h"
#include "framework/core/state_machine.h"

class Player_VKT;
class TrapBot_VKT;

/// The patrol, of bombers and zombies alike.
class BomberIdle_VKT : public BaseState<TrapBot_VKT> {
    void Enter() override;
    void HandleLogic() override;
};

/// Keeps after the player even beyond the sight area. Only the bot itself ends it.
class BomberChaseState_VKT : public BaseState<TrapBot_VKT> {
    void Enter() override;
    void HandleLogic() override;

    Ref<Player_VKT> chasePlayer;
    double timeStart = 0;
};

/// Never entered.
class TrapBotGoBackState_VKT : public BaseState<TrapBot_VKT> {};
