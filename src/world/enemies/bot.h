#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/core/callers.h"
#include "framework/core/state_machine.h"

class AudioClip;
class CharacterAnimator_VKT;
class CharacterModel_VKT;
class NavmeshAgentCController_VKT;
class Player_VKT;
class PlayerTriggerArea_VKT;

/// What all enemy bots share, their states apart: sight, voice, legs and the blow.
class BotBase : public Component {
public:
    static void Describe(Fields<BotBase>& fields);

    bool IsAlive() const { return isAlive; }
    /// From the start of a blow until it lands.
    bool IsAttacking() const { return isAttacking; }
    /// The player while they are in the sight area; otherwise none.
    Player_VKT* ChasePlayer() const { return chasePlayer; }
    NavmeshAgentCController_VKT& AgentController() const { return *agentController; }
    CharacterModel_VKT& Model() const { return *model; }
    CharacterAnimator_VKT& Animator() const;

    void StopMove();
    /// One frame's turn towards it.
    void Rotate(Quaternion rotation);
    bool IsInAttackRange(Vector3 position) const;
    bool IsPlayerInAttackRange() const;
    /// Never over itself.
    void PlayVoiceSound();
    /// Cuts to the close-up.
    void ViewFace();
    /// A player whom the blow will kill is held for the close-up. Nothing begins while an earlier blow still plays.
    void Attack(Player_VKT& player, Callback complete = {});

    void OnDrawMarkers() override;

protected:
    /// Makes the state machine and enters the first state.
    virtual void Init() = 0;
    /// In each frame, after the state's own steps.
    virtual void Calculating() = 0;
    virtual void PlayerEnter(Player_VKT& player);
    virtual void PlayerExit(Player_VKT& player);

    int updateInterval = 10;  ///< Given to the state machine, though a bot decides in every frame.
    std::string BotName;      ///< What the player is said to have died by.

    double lastTimePlayerEnter = 0;
    bool isAlive = false;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;
    virtual void UpdateState() = 0;
    void Hit(Player_VKT& player, const Callback& complete);

    float AttackRange = 0;
    bool mute = false;
    Ref<AudioClip> voiceSound, attackSound;
    Ref<PlayerTriggerArea_VKT> playerTriggerArea;  ///< Its sight.
    bool attackResetGame = false;                  ///< The attack only freezes the player, for the scene to go on from.
    Ref<SceneObject> CatchCFT;                     ///< What the close-up looks at, and along.
    float CatchCftDistance = 0;

    Ref<Player_VKT> chasePlayer;
    Ref<NavmeshAgentCController_VKT> agentController;
    Ref<CharacterModel_VKT> model;
    LumoExtension::RandomDelayCaller delayVoice{10, 15};
    bool isAttacking = false;
    bool isPlayingVoiceSound = false;
};

/// An enemy whose states know it as a `T`.
template <class T>
class Bot_VKT : public BotBase {
public:
    /// Empty before the first frame.
    std::string StateName() const { return stateMachine ? stateMachine->CurrentStateName : ""; }

protected:
    void BuildStateMachine() { stateMachine.emplace(static_cast<T&>(*this), updateInterval); }

    std::optional<StateMachine<T>> stateMachine;

private:
    void UpdateState() final {
        stateMachine->CurrentState().HandleLogic();
        stateMachine->CurrentState().FrameUpdate();
    }

    void OnFixedUpdate() final {
        if (stateMachine) stateMachine->CurrentState().PhysicsUpdate();
    }
};
