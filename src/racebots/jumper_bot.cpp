/*
 * Gives the race's runner its skin, its animation and its own ways over links. The controller
 * calls DoOffMeshLink when a link is to be crossed; ledges, ladders and low passages run here as
 * routines of tweens, and other links go back to the controller's jump. While such a crossing
 * runs, isDoingOffMeshLink keeps Calculation from overriding the crossing's animation.
 * StopOffMeshLink must be able to end a crossing at any moment, so each of its tweens carries the
 * runner's tween id. The model exists only between OnConnected and OnRecycled, and may be absent
 * even then.
 */
#include "racebots/jumper_bot.h"

#include "engine/content/fields.h"
#include "engine/render/markers.h"
#include "engine/tween/tweens.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "racebots/agent_controller.h"
#include "racebots/area_parts.h"
#include "racebots/jumper_bot_manager.h"
#include "racebots/parkour_area.h"
#include "world/objects/zones/climb_link.h"

void JumperBot_VKT::Describe(Fields<JumperBot_VKT>& fields) {
    fields.Inherit<ParkourBot>();
    fields.Add("graphic", &JumperBot_VKT::graphic).Required();
    fields.Add("climbJumpTime", &JumperBot_VKT::climbJumpTime).AtLeast(0);
    fields.Add("climbJumpForce", &JumperBot_VKT::climbJumpForce);
    fields.Add("climbStartOffset", &JumperBot_VKT::climbStartOffset);
    fields.Add("timeClimb", &JumperBot_VKT::timeClimb).AtLeast(0);
    fields.Add("climbLadderStartTime", &JumperBot_VKT::climbLadderStartTime);
    fields.Add("climbLadderSpeed", &JumperBot_VKT::climbLadderSpeed).Positive();
    fields.Add("crouchSpeedPercent", &JumperBot_VKT::crouchSpeedPercent).Positive();
    // CheckGround takes 0.1 off this radius, so a smaller value would make the cast's sphere
    // negative.
    fields.Add("groundCastRadius", &JumperBot_VKT::groundCastRadius).AtLeast(0.1);
    fields.Add("frontCheckDistance", &JumperBot_VKT::frontCheckDistance);
    fields.Add("groundCheckDistance", &JumperBot_VKT::groundCheckDistance);
    fields.Add("groundLayer", &JumperBot_VKT::groundLayer);
}

void JumperBot_VKT::OnStart() {
    Controller().OverrideOffMeshLink(std::bind_front(&JumperBot_VKT::DoOffMeshLink, this));
}

void JumperBot_VKT::OnConnected() {
    const SkinData_VKT* skin = JumperBotManager_VKT::Ins()->GetRandomSkinData();
    // Without a skin the runner still races, but with no model, which is why Calculation and
    // DoOffMeshLink test for one.
    if (!skin) return;
    graphic->ChangeModel(*skin);
    graphic->ToggleView(true);
    Animator().ChangeCarryType(CarryType::Normal);  // the model may last have been the player's
}

// An idle runner keeps no model, or each world load would strand a few in the pool with it and make new ones.
void JumperBot_VKT::OnRecycled() {
    // The base comes first: it calls StopOffMeshLink, which may still need the model's animator.
    ParkourBot::OnRecycled();
    graphic->ReleaseModel();
}

void JumperBot_VKT::Calculation() {
    if (!graphic->Model()) return;
    if (!isDoingOffMeshLink) Animator().ChangeState(GetState());
    graphic->SetSpeed(Controller().IsMoving() || isDoingOffMeshLink || IsSuiciding() ? 1 : 0);
}

AnimationState JumperBot_VKT::GetState() const {
    if (!IsAlive()) return AnimationState::Dead;
    // On the way to a suicide point only the fall counts as being in the air; otherwise the
    // controller's jump over a link does.
    const bool isInAir = IsSuiciding() ? IsFalling() : Controller().IsDoingOffMeshLink();
    return isInAir ? AnimationState::Falling : AnimationState::Locomotion;
}

CharacterAnimator_VKT& JumperBot_VKT::Animator() const { return graphic->Model()->Animator(); }

Vector3 JumperBot_VKT::CastOrigin() const { return Object().Position() + Object().Up() * groundCastRadius; }

// The sphere starts one radius above the runner's position and is slightly thinner than that
// radius, so it does not begin in the ground. With radius 0.4, no check distance and no fall
// speed, its lowest point sweeps from 0.1 above the position to 0.3 below it. The fall speed
// lengthens the sweep.
std::optional<RaycastHit> JumperBot_VKT::CheckGround(float fallSpeed) const {
    return Physics::SphereCast(CastOrigin(), groundCastRadius - 0.1f, -Math::Up,
                               groundCastRadius + groundCheckDistance + fallSpeed, groundLayer);
}

std::optional<RaycastHit> JumperBot_VKT::CheckFront() const {
    return Physics::Raycast(CastOrigin(), Object().Forward(), groundCastRadius + frontCheckDistance, groundLayer);
}

// Relies on the areas being listed from low to high. The result is a place in the list, not a
// stage, and 0 also stands for a runner above every area's start.
int JumperBot_VKT::GetNearestAreaIndex() const {
    for (int index = 0; const NPBot::ParkourArea* area : NPBot::ParkourAreaManager::Ins()->Areas()) {
        if (area->FirstPointGroup->Points.front()->Position().y > Object().Position().y) return index;
        ++index;
    }
    return 0;
}

void JumperBot_VKT::OnDrawMarkers() {
    ParkourBot::OnDrawMarkers();
    const Color yellow{1, 0.92f, 0};
    const Vector3 origin = CastOrigin();
    Markers::WireSphere(origin, groundCastRadius, yellow);
    Markers::Line(origin, origin - Math::Up * (groundCastRadius + groundCheckDistance), yellow);
    Markers::Line(origin, origin + Object().Forward() * (groundCastRadius + frontCheckDistance), yellow);
}

void JumperBot_VKT::DoOffMeshLink(Vector3 destination, SceneObject& link, Callback finish) {
    if (!graphic->Model()) return Controller().Jump(destination, link, finish);  // a climb waits for its clip
    const auto cross = [&](Routine crossing) { crossRoutine = StartRoutine(IECross(std::move(crossing), finish)); };
    if (const auto* climb = link.Get<ClimbLink>()) {
        const bool isLadder = climb->ClimbType == ClimbLinkType::Lader;
        cross(isLadder ? DoLadderClimb(destination, climb->ClimbPoint) : DoClimb(destination, climb->ClimbPoint));
    } else if (link.Get<NPBot::CrouchLink>()) {
        cross(DoCrouch(destination));
    } else {
        Controller().Jump(destination, link, finish);
    }
}

Routine JumperBot_VKT::IECross(Routine crossing, Callback finish) {
    // Set before the crossing begins and cleared only after finish has run, so the flag covers the
    // handover to the controller as well.
    isDoingOffMeshLink = true;
    co_await crossing;
    Invoke(finish);
    isDoingOffMeshLink = false;
}

void JumperBot_VKT::StopOffMeshLink() {
    ParkourBot::StopOffMeshLink();
    // Makes a repeated call harmless, and keeps Animator from being used without a model, since a
    // crossing starts only with one.
    if (!std::exchange(isDoingOffMeshLink, false)) return;
    crossRoutine.Stop();
    // The turn is not awaited by any routine, so its id is the only hold on it here.
    Tweens::Kill(ClimbTweenID());
    // A crouch that is cut short never reaches its own last line, which would have put this back.
    Animator().ChangeVehicle(VehicleType::Foot);
}

Routine JumperBot_VKT::DoClimb(Vector3 destination, Ref<SceneObject> climbPoint) {
    // All that is needed of the climb point is read before the first wait, so the rest does not
    // depend on it. The turn runs alongside the leap and takes the same time.
    const Vector3 top = climbPoint->Position();
    TurnTo(climbPoint->EulerAngles().y);
    co_await LeapTo(climbPoint->TransformPoint(climbStartOffset));
    co_await Climb(top, destination);
}

Routine JumperBot_VKT::DoLadderClimb(Vector3 destination, Ref<SceneObject> climbPoint) {
    constexpr float LongestStride = 1.2f;
    const Vector3 top = climbPoint->Position(), start = climbPoint->TransformPoint(climbStartOffset);
    // The foot of the ladder is directly below or above the hanging place, at the runner's own
    // height, so the distance to it is purely horizontal: from 0.8 m it walks there, from 2 m it
    // leaps.
    const Vector3 foot{start.x, Object().Position().y, start.z};
    TurnTo(climbPoint->EulerAngles().y);
    const bool isAcrossGap = glm::distance(Object().Position(), foot) > LongestStride;
    const Tween approach = isAcrossGap ? LeapTo(foot) : MoveAt(Controller().MaxSpeed(), foot);
    co_await approach;
    Animator().ChangeState(AnimationState::ClimbLadder);
    co_await MoveAt(climbLadderSpeed, start);
    co_await Climb(top, destination);
}

// The shared end of both climbs. The animator's callback reports the moment when the ledge is
// held, and only then does the body rise to the climb point in timeClimb; the last stretch to the
// destination is walked at full speed.
Routine JumperBot_VKT::Climb(Vector3 climbPoint, Vector3 destination) {
    // An earlier climb leaves this true, and the wait below would then end at once.
    hasLedge = false;
    Animator().Climb(WhileAlive(this, [this] { hasLedge = true; }));
    co_await Wait::Until([this] { return hasLedge; });
    co_await Tagged(Tweens::Move(this, Object(), climbPoint, timeClimb));
    Animator().ChangeState(AnimationState::Locomotion);
    co_await MoveAt(Controller().MaxSpeed(), destination);
}

Routine JumperBot_VKT::DoCrouch(Vector3 destination) {
    Animator().ChangeVehicle(VehicleType::Crouch);
    // Flattening the direction leaves a turn about the vertical axis only, even when the passage
    // slopes.
    TurnTo(Math::EulerAngles(Math::LookRotation(Math::Flat(destination - Object().Position()))).y);
    // The percentage is a fraction: 0.5 halves the speed.
    co_await MoveAt(Controller().MaxSpeed() * crouchSpeedPercent, destination);
    Animator().ChangeVehicle(VehicleType::Foot);
}

Tween JumperBot_VKT::Tagged(Tween tween) const { return tween.SetEase(Ease::Linear).SetId(ClimbTweenID()); }

// Being speed based, the tween reads the number as metres per second: 6 m at speed 2 takes 3 s.
Tween JumperBot_VKT::MoveAt(float speed, Vector3 to) {
    return Tagged(Tweens::Move(this, Object(), to, speed).SetSpeedBased());
}

Tween JumperBot_VKT::LeapTo(Vector3 to) {
    Animator().ChangeState(AnimationState::Falling);
    return Tagged(Tweens::Jump(this, Object(), to, climbJumpForce, 1, climbJumpTime));
}

void JumperBot_VKT::TurnTo(float yaw) { Tagged(Tweens::Rotate(this, Object(), Math::Euler(0, yaw, 0), climbJumpTime)); }

// The instance id keeps runners apart, so that stopping one leaves the crossings of the others
// running.
std::string JumperBot_VKT::ClimbTweenID() const { return fmt::format("bot_climb_id_{}", Object().InstanceId()); }
