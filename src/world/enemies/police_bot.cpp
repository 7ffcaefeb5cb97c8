/*
 * Gives the guard its judgement, while the police states do the walking and chasing. In each frame
 * CalculatePlayer works out whether the player in sight can be reached, and NeedChasePlayer
 * combines that with readiness, the grace time and the player's own condition. The states ask
 * NeedChasePlayer, then steer by PlayerPosition, which is usable only while that answer is true.
 */
#include "world/enemies/police_bot.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/core/navmesh_extension.h"
#include "player/player.h"
#include "world/enemies/agent_controller.h"
#include "world/enemies/police_states.h"
#include "world/flow/gameplay_manager.h"

using namespace LumoExtension;

void PoliceBot_VKT::Describe(Fields<PoliceBot_VKT>& fields) {
    fields.Inherit<BotBase>();
    fields.Add("sampleDistance", &PoliceBot_VKT::sampleDistance).Required().Positive();
    fields.Add("TimeToCatch", &PoliceBot_VKT::TimeToCatch).AtLeast(0);
    fields.Add("TimeChangeGuardPoint", &PoliceBot_VKT::TimeChangeGuardPoint).AtLeast(0);
    fields.Add("chaseSpeed", &PoliceBot_VKT::chaseSpeed).Positive();
    fields.Add("patrolSpeed", &PoliceBot_VKT::patrolSpeed).Positive();
    fields.Add("GuardPoints", &PoliceBot_VKT::GuardPoints).NotEmpty();
    fields.Add("needLook", &PoliceBot_VKT::needLook);
    fields.Add("LookPoint", &PoliceBot_VKT::LookPoint);
    fields.Add("Head", &PoliceBot_VKT::Head);
    fields.Add("lookSpeed", &PoliceBot_VKT::lookSpeed).AtLeast(0);
    fields.Add("lookDistance", &PoliceBot_VKT::lookDistance).AtLeast(0);
    fields.Add("lookPosY", &PoliceBot_VKT::lookPosY);
    fields.Add("defaultReady", &PoliceBot_VKT::defaultReady);
    fields.Add("CatchSound", &PoliceBot_VKT::CatchSound);
    fields.Check("needLook", "needs a LookPoint and a Head",
                 [](const PoliceBot_VKT& self) { return !self.needLook || (self.LookPoint && self.Head); });
}

void PoliceBot_VKT::Init() {
    isAlive = true;
    BuildStateMachine();
    // Has to precede the first state, whose Enter gives the agent a speed and a destination; both
    // would be dropped with the agent off.
    AgentController().Active(true);
    stateMachine->ChangeState<GuardState_VKT>();
    OnReplay();
    GameplayManager_VKT::OnReplay.Subscribe(this, &PoliceBot_VKT::OnReplay);
}

void PoliceBot_VKT::OnReplay() {
    isReady = defaultReady;
    // Only the position goes back to the first point; guardIndex is kept, so the circuit carries
    // on from where it was.
    AgentController().SetPosition(*GuardPoints.front());
}

bool PoliceBot_VKT::NeedChasePlayer() const {
    const Player_VKT* player = ChasePlayer();
    // The null test on the player guards the calls after it. With a sighting at 12.0 and
    // TimeToCatch 1.5, the chase may begin after 13.5, and leaving and re-entering the area
    // restarts the wait.
    return isReady && player && canMoveToPlayer && player->CanTakeDamage() && !player->InSmoke() &&
           Time::Now() > lastTimePlayerEnter + TimeToCatch;
}

SceneObject& PoliceBot_VKT::GetNextGuardPoint() {
    // Starting from -1, three points give 0, 1, 2, 0. The test also brings the index back into
    // range when the list has been replaced by a shorter one.
    if (++guardIndex >= std::ssize(GuardPoints)) guardIndex = 0;
    return *GuardPoints[guardIndex];
}

void PoliceBot_VKT::Calculating() {
    CalculatePlayer();
    if (needLook) UpdateLook();
}

void PoliceBot_VKT::CalculatePlayer() {
    // Cleared first, so a player who has left the area no longer counts as reachable.
    canMoveToPlayer = false;
    if (!ChasePlayer()) return;
    PlayerPosition = NavmeshExtension::SamplePosition(ChasePlayer()->Object().Position(), sampleDistance);
    canMoveToPlayer =
        PlayerPosition != NavmeshExtension::NoHit && NavmeshExtension::HasPath(Object().Position(), PlayerPosition);
}

void PoliceBot_VKT::UpdateLook() {
    const float share = Time::Delta() * lookSpeed;
    if (const Player_VKT* player = ChasePlayer()) {
        const Vector3 towards = Math::Normalized(Math::Flat(player->Object().Position() - Head->Position()));
        LookPoint->SetPosition(Math::Lerp(LookPoint->Position(), Head->Position() + towards * lookDistance, share));
    } else {
        // With nobody in sight, the point eases back to a rest position in its parent's space, so
        // it follows the body as the bot turns.
        LookPoint->SetLocalPosition(Math::Lerp(LookPoint->LocalPosition(), Vector3{0, lookPosY, 3}, share));
    }
}
