#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "framework/core/pool.h"
#include "framework/core/state_machine.h"
#include "racebots/race_data.h"

class WorldText;

namespace NPBot {

class AgentController;
class AreaPointGroup;
class BotSuicidePoint;
class ParkourArea;

/// A computer runner that passes for another player. It runs a range of areas from group to group, rests, makes
/// mistakes, comes back, and leaves. It takes its decisions on every 16th frame.
class ParkourBot : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<ParkourBot>& fields);

    void Connect(AreaIndex index, bool test);
    /// It lingers for a moment, and then goes back to the pool; once, however often it is told.
    void Disconnect();
    /// Picks the speed profile for its distance from the player.
    void UpdateConfigs();
    void SetPriority(int priority);
    void Test(ParkourTestType type);

    void UpdateArea();
    /// With `init` it is put at the area's start; otherwise it has walked there.
    void StartNewArea(bool init);
    void SkipArea();
    void SetUpNextGroup();
    bool IsReachTarget(Vector3 point) const;
    void CompleteTarget();
    BotSuicidePoint* GetSuicidePoint() const;

    void SetAlive();
    void ResetDelayer();
    void GetNewName();
    void PlaySmokeEffect() const;

    /// Runs straight on, over an edge.
    void FallSuicide(Callback finish);
    void CrashSuicide(Callback finish, float distance);
    virtual void Die();
    /// At the start of its area.
    virtual void Revive();

    const ProfileData& Profile() const { return profile; }
    WorldText& NameText() const { return *nameText; }
    const ParkourBotConfig& Config() const { return *config; }
    AgentController& Controller() const { return *controller; }
    bool IsConnected() const { return isConnected; }
    bool IsAlive() const { return isAlive; }
    bool IsResting() const { return isResting; }
    bool IsSuiciding() const { return isSuiciding; }
    bool IsFalling() const { return isFalling; }
    Vector3 MoveDirection() const;

    void OnDrawMarkers() override;

    std::function<void(ParkourBot&)> OnDisconnect;  ///< When it is back in the pool.

protected:
    void OnCreate() override;
    void OnRecycled() override;

    /// `fallSpeed` is this frame's step upwards.
    virtual std::optional<RaycastHit> CheckGround(float fallSpeed) const = 0;
    virtual std::optional<RaycastHit> CheckFront() const = 0;
    virtual void OnConnected() = 0;
    /// In every frame.
    virtual void Calculation() {}
    virtual void OnCompleteTarget() {}
    virtual void StopOffMeshLink();

    bool isGoingBack = false;

private:
    friend class MoveState;
    friend class RestState;
    friend class SuicideState;

    void OnUpdate() override;
    void OnFixedUpdate() override { stateMachine.CurrentState().PhysicsUpdate(); }

    /// Takes the runner from its agent, and answers the speed that it had.
    float BeginSuicide();
    Routine IEFall(Callback finish);
    Routine IECrash(Callback finish, float distance);
    Routine IEDisconnect();

    Ref<ParkourBotConfig> config;
    Ref<AgentController> controller;
    Ref<WorldText> nameText;
    Template<RecyclableObject> smokeEffect;

    StateMachine<ParkourBot> stateMachine{*this, 15};
    ProfileData profile;
    NPBotCalculationConfig CalculationConfigs;
    LumoExtension::RandomDelayCaller checkDieDelay, checkRestDelay;
    AreaIndex CurrentAreaIndex;
    Ref<ParkourArea> CurrentArea, NextArea;
    Ref<AreaPointGroup> CurrentPointGroup;  ///< The one it is heading for.
    Ref<SceneObject> moveTarget;
    Ref<BotSuicidePoint> suicidePoint;
    int dieCount = 0;
    bool isTesting = false;
    ParkourTestType testType = ParkourTestType::PathFinding;
    bool isConnected = false, isAlive = false, isResting = false, isSuiciding = false, isFalling = false;
};

}  // namespace NPBot
