/*
 * Runs one runner through a range of stages, from Connect to its recycling. A state machine
 * decides what it does in each frame, while this class keeps its place: stage, current and next
 * area, point group and target. Reaching a target leads to CompleteTarget, which picks the next
 * group, moves on to the next area, skips ahead or ends the run. Death and revival put it back at
 * the start of its current stage. Derived classes supply the body through OnConnected, Calculation
 * and the link methods.
 */
#include "racebots/parkour_bot.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/markers.h"
#include "framework/core/random_pickers.h"
#include "racebots/agent_controller.h"
#include "racebots/area_parts.h"
#include "racebots/bot_states.h"
#include "racebots/in_view.h"
#include "racebots/parkour_area.h"
#include "racebots/parkour_bot_manager.h"

using namespace LumoExtension;

namespace NPBot {

void ParkourBot::Describe(Fields<ParkourBot>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("config", &ParkourBot::config).Required();
    fields.Add("controller", &ParkourBot::controller).Required();
    fields.Add("nameText", &ParkourBot::nameText).Required();
    fields.Add("smokeEffect", &ParkourBot::smokeEffect).Required();
}

void ParkourBot::OnCreate() {
    // A starting value until the first UpdateConfigs; higherConfigs needs at least one entry for
    // it.
    CalculationConfigs.Copy(config->higherConfigs.front());
    checkDieDelay.SetConfig(config->delayCheckDieConfig);
    checkRestDelay.SetConfig(config->delayCheckRestConfig);
}

void ParkourBot::OnUpdate() {
    // The area can vanish with its world while the runner is in it, which ends the run.
    if (isConnected && !CurrentArea) Disconnect();
    // The states act first, so that Calculation sees the outcome of this frame.
    stateMachine.FrameUpdate();
    Calculation();

    // With P held, 1 sends the runner to a suicide point and 2 makes it rest.
    if (!Input::IsHeld(Key::P)) return;
    // With no point ahead it keeps the one it may be heading for: without that it would wait in SuicideState for ever.
    if (Input::WasPressed(Key::Digit1)) {
        if (BotSuicidePoint* point = GetSuicidePoint()) {
            suicidePoint = point;
            stateMachine.ChangeState<SuicideState>();
        }
    }
    if (Input::WasPressed(Key::Digit2)) stateMachine.ChangeState<RestState>();
}

void ParkourBot::Connect(AreaIndex index, bool test) {
    CurrentAreaIndex = index;
    isTesting = test;
    dieCount = 0;
    // Must be set before StartNewArea, which may find no area to run and call Disconnect; that
    // does nothing for a runner that is not connected.
    isConnected = isAlive = true;
    profile.SetStage(index.Start);
    moveTarget = nullptr;
    ResetDelayer();
    GetNewName();
    // Its name fades in, unless it would cover another's.
    Color unseen = nameText->GetColor();
    unseen.a = 0;
    nameText->SetColor(unseen);
    StartNewArea(true);
    controller->Active(true);
    stateMachine.ChangeState<MoveState>();
    PlaySmokeEffect();
    OnConnected();
}

// Its last revive can also find it out of areas; it leaves once.
void ParkourBot::Disconnect() {
    if (isConnected) StartRoutine(IEDisconnect());
}

Routine ParkourBot::IEDisconnect() {
    // Cleared before the wait, so that further calls to Disconnect in the meantime start no second
    // routine.
    isConnected = false;
    co_await Wait::Seconds(config->timeWaitDisconnect);
    // The runner is already recycled when OnDisconnect is called.
    Recycle();
    if (OnDisconnect) OnDisconnect(*this);
    PlaySmokeEffect();
}

void ParkourBot::OnRecycled() {
    isConnected = isSuiciding = isFalling = false;
    // Virtual, so a derived runner's own crossing ends here too.
    StopOffMeshLink();
    controller->Active(false);
    RecyclableObject::OnRecycled();
}

void ParkourBot::UpdateConfigs() {
    const int lead = profile.Stage() - ParkourBotManager::Ins()->PlayerProfile().Stage();
    if (isGoingBack || isTesting) {
        CalculationConfigs.Copy(isGoingBack ? config->goingBackConfig : config->testConfig);
    } else if (lead >= 0) {
        // A runner at stage 5 with the player at 3 takes entry 2 of higherConfigs, and one level
        // with the player takes entry 0. At stage 3 with the player at 5 the lead is -2, which
        // takes entry 1 of lowerConfigs. Leads beyond a list use its last entry.
        CalculationConfigs.Copy(ListExtension::GetElementClamp(config->higherConfigs, lead));
    } else {
        CalculationConfigs.Copy(ListExtension::GetElementClamp(config->lowerConfigs, -lead - 1));
    }
    controller->SetSpeed(CalculationConfigs.MoveSpeed);
}

void ParkourBot::UpdateArea() {
    if (CurrentArea) CurrentArea->Disconnect(*this);
    CurrentArea = ParkourAreaManager::Ins()->GetArea(profile.Stage());
    NextArea = ParkourAreaManager::Ins()->GetArea(profile.Stage() + 1);
    if (!CurrentArea) return;
    CurrentPointGroup = CurrentArea->FirstPointGroup;
    CurrentArea->Connect(*this);
    UpdateConfigs();
}

// With init the runner is placed at a start point of the area; without it, it runs on from where
// it is. The end stage is exclusive. Skipped areas are passed by recursion through SkipArea, which
// raises the stage each time and so ends at a usable area or at the end stage: coming from stage 4
// with stage 5 skipped, it is placed at the start of stage 6.
void ParkourBot::StartNewArea(bool init) {
    UpdateArea();
    if (!CurrentArea || profile.Stage() >= CurrentAreaIndex.End) return Disconnect();
    if (CurrentArea->Skip) {
        if (!init) PlaySmokeEffect();
        return SkipArea();
    }
    if (init) {
        // A crossing still under way would go on moving the runner after it has been placed.
        StopOffMeshLink();
        controller->SetPosition(PickStartPoint(*CurrentPointGroup)->Position());
        Object().SetRotation(CurrentPointGroup->Object().Rotation());
    }
    SetUpNextGroup();
}

void ParkourBot::SkipArea() {
    profile.SetStage(profile.Stage() + 1);
    StartNewArea(true);
}

void ParkourBot::SetUpNextGroup() {
    if (CurrentPointGroup->HasNext()) {
        CurrentPointGroup = CurrentPointGroup->GetRandomNextGroup();
    } else {
        // After the area's last group the target lies in the next area, whose navigation must be
        // on before a path there is requested. The current area stays connected until UpdateArea.
        NextArea->Connect(*this);
        CurrentPointGroup = NextArea->FirstPointGroup;
    }
    moveTarget = CurrentPointGroup->GetRandomPoint();
    controller->SetDestination(moveTarget->Position());
}

bool ParkourBot::IsReachTarget(Vector3 point) const {
    return glm::distance(Object().Position(), point) < config->reachTargetRange;
}

void ParkourBot::CompleteTarget() {
    // The order of these cases matters. Standing in the next area's first group means that the
    // border has been crossed, and this must be noticed before HasNext, which would otherwise lead
    // on through that group with the old stage.
    if (CurrentPointGroup.Get() == NextArea->FirstPointGroup.Get()) {
        profile.SetStage(profile.Stage() + 1);
        StartNewArea(false);
    } else if (CurrentPointGroup->HasNext()) {
        SetUpNextGroup();
        // Rolled only between groups of one area, with RestRatio as the chance.
        if (RandomExtension::Bool(CalculationConfigs.RestRatio)) stateMachine.ChangeState<RestState>();
    } else if (profile.Stage() >= CurrentAreaIndex.End) {
        Disconnect();
    } else if (CurrentArea->EndsEarly || NextArea.Get() == CurrentArea.Get()) {
        // A stage before the first area is run in the first, and no way leads back to its start.
        PlaySmokeEffect();
        // With FirstAreaIndex 2, stages 0 and 1 both map to the first area and so does the stage
        // after each, so the runner restarts there until stage 2.
        SkipArea();
    } else {
        SetUpNextGroup();
    }
    OnCompleteTarget();
}

Vector3 ParkourBot::MoveDirection() const {
    return moveTarget ? Math::Normalized(moveTarget->Position() - Object().Position()) : Object().Forward();
}

// None without a group or when no valid point lies ahead, so callers must test the result.
BotSuicidePoint* ParkourBot::GetSuicidePoint() const {
    if (!CurrentPointGroup) return nullptr;
    return ListExtension::RandomElement(
        CurrentPointGroup->GetValidSuicidePoints(Object().Position(), MoveDirection(), config->minFrontDistance));
}

void ParkourBot::Die() {
    isAlive = false;
    ++dieCount;
    controller->Active(false);
    stateMachine.ChangeState<DieState>();
    StopOffMeshLink();
}

void ParkourBot::Revive() {
    SetAlive();
    // One puff where it died and, after StartNewArea has moved it, another where it reappears.
    PlaySmokeEffect();
    StartNewArea(true);
    ResetDelayer();
    PlaySmokeEffect();
    // Checked after the revival: with maxDie 3, the third death still brings the runner back
    // before it leaves.
    if (dieCount >= config->maxDie) Disconnect();
}

void ParkourBot::SetAlive() {
    isAlive = true;
    controller->Active(true);
}

void ParkourBot::StopOffMeshLink() { controller->StopOffmeshLink(); }

void ParkourBot::SetPriority(int priority) { controller->SetPriority(priority); }

void ParkourBot::Test(ParkourTestType type) {
    isTesting = true;
    testType = type;
}

void ParkourBot::ResetDelayer() {
    checkDieDelay.ResetNextTime();
    checkRestDelay.ResetNextTime();
}

void ParkourBot::GetNewName() {
    profile.Name = ListExtension::RandomElement(ParkourBotManager::Ins()->NameDatas->Names);
    nameText->SetText(profile.Name);
}

void ParkourBot::PlaySmokeEffect() const {
    PoolObjects::Ins()->Spawn(smokeEffect, Object().Position() + Math::Up * 1.4f);
}

void ParkourBot::OnDrawMarkers() {
    if (suicidePoint) {
        Markers::Line(Object().Position(), suicidePoint->Object().Position(), {1, 0, 0});
    } else if (moveTarget) {
        Markers::Line(Object().Position(), moveTarget->Position(), {0, 0, 1});
    }
}

}  // namespace NPBot
