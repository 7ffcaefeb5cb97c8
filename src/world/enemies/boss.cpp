/*
 * Adds a fight to the guard: hit points, a saved defeat and events that report progress.
 * StartFight parks the boss with its agent off, Ready switches the agent on and announces the
 * fight, and Calculating then asks the player to attack in each frame that allows it. Hits come
 * back through TakeDamage, and the last one leads to Die. While isReady and isAlive are both true,
 * the fight counts as open.
 */
#include "world/enemies/boss.h"

#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "player/character/character_animator.h"
#include "player/player.h"
#include "world/enemies/agent_controller.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/items/storage_manager.h"
#include "world/objects/togglers/togglers.h"
#include "world/objects/view_points/camera_view.h"
#include "world/objects/zones/player_trigger_area.h"

void Boss_VKT::Describe(Fields<Boss_VKT>& fields) {
    fields.Inherit<PoliceBot_VKT>();
    fields.Add("totalHP", &Boss_VKT::totalHP).Positive();
    fields.Add("nameBoss", &Boss_VKT::nameBoss).NotEmpty();
    fields.Add("requireItem", &Boss_VKT::requireItem).Required();
    fields.Add("data", &Boss_VKT::data).Required();
    fields.Add("door", &Boss_VKT::door).Required();
    fields.Add("dieViewGroup", &Boss_VKT::dieViewGroup).Required();
    fields.Add("timeWaitOpenDoor", &Boss_VKT::timeWaitOpenDoor);
    fields.Add("startTrigger", &Boss_VKT::startTrigger).Required();
    fields.Add("startFightTrigger", &Boss_VKT::startFightTrigger);
    fields.Add("startFightPoint", &Boss_VKT::startFightPoint);
    fields.Add("AttackPoint", &Boss_VKT::AttackPoint).Required();
    fields.Check("startFightTrigger", "needs a startFightPoint",
                 [](const Boss_VKT& self) { return !self.startFightTrigger || self.startFightPoint; });
}

void Boss_VKT::Init() {
    PoliceBot_VKT::Init();
    InitState();
    GameplayManager_VKT::OnReplay.Subscribe(this, &Boss_VKT::OnReplay);
    door->SetState(data->IsDefeated());
    if (startFightTrigger) startFightTrigger->OnTriggerPlayerEnter.Subscribe(this, &Boss_VKT::StartFight);
    if (!data->IsDefeated()) return;
    Animator().ChangeState(AnimationState::Dead);
    // Overrides what InitState set, so the guard states move the boss to their idle state at the
    // next update.
    isAlive = false;
    startTrigger->SetActive(false);
}

void Boss_VKT::InitState() {
    SetCurrentHP(totalHP);
    isAlive = true;
}

void Boss_VKT::OnReplay() {
    InitState();
    OnEndAttack.Raise();
}

void Boss_VKT::OnDestroy() {
    // Die clears isAlive, so a beaten boss does not raise the end a second time here.
    if (isReady && isAlive) OnEndAttack.Raise();
}

void Boss_VKT::SetCurrentHP(int value) {
    currentHP = value;
    OnUpdateHP.Raise(value, totalHP);
}

void Boss_VKT::StartFight(Player_VKT&) {
    // The move comes before the switch-off, since an agent that is off drops orders.
    AgentController().SetPosition(*startFightPoint);
    AgentController().Active(false);
    Object().SetRotation(startFightPoint->Rotation());
    // The single point also becomes home, so a replay puts the boss back here.
    GuardPoints = {startFightPoint};
    startFightTrigger->OnTriggerPlayerEnter.Unsubscribe(this);
}

void Boss_VKT::Ready() {
    PoliceBot_VKT::Ready();
    if (data->IsDefeated()) return;
    AgentController().Active(true);
    OnStartAttack.Raise(nameBoss);
}

void Boss_VKT::Calculating() {
    PoliceBot_VKT::Calculating();
    PlayerAttack();
    if (Input::WasPressed(Key::B)) {  // a development key
        SetCurrentHP(0);
        Die();
    }
}

void Boss_VKT::PlayerAttack() {
    Player_VKT* player = ChasePlayer();
    if (!isReady || IsAttacking() || currentHP <= 0 || !player) return;
    // Runs in every frame that passes the test above, so the weapon has to limit its own rate, as
    // RocketLauncher_VKT does.
    if (player->Storage().HoldIfContain(*requireItem)) player->Attack(*this);
}

void Boss_VKT::TakeDamage() {
    // Stops late hits on a beaten boss. With totalHP 3, three calls give 2, 1 and 0, and only the
    // third runs Die.
    if (currentHP <= 0) return;
    SetCurrentHP(currentHP - 1);
    if (currentHP <= 0) Die();
}

void Boss_VKT::Die() {
    startTrigger->SetActive(false);
    data->SetIsDefeated(true);
    requireItem->Consume(1);
    Animator().ChangeState(AnimationState::Dead);
    StopMove();
    OnEndAttack.Raise();
    isAlive = false;
    dieViewGroup->View();
}
