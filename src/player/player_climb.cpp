/*
 * Finds a ledge ahead and moves the player up onto it. `CheckClimb` probes for both hands and
 * stores their midpoint, `Climb` switches the mover off and tweens to the hanging point, and the
 * animator's callback starts the path over the edge. `EndClimb` hands control back to the mover.
 * The two tweens share `climbTween`, so the first is killed before the second starts.
 */
#include "data/records/player_config.h"
#include "data/records/sound_configs.h"
#include "engine/physics/character_controller.h"
#include "engine/render/markers.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/list_extension.h"
#include "player/camera/rotator.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/player.h"
#include "player/player_mover.h"

Vector3 PlayerExtention::GetStartClimbPoint(const SceneObject& transform, const SceneObject& graphic, float climbStep,
                                            float offset, Vector3 climbingPoint) {
    // Keeps the player on its own side of the ledge, at most `climbStep` away: with a step of 0.3,
    // standing 1 m off gives 0.3 and standing 0.2 m off stays 0.2.
    const Vector3 back = Math::MoveTowards({}, Math::Flat(transform.Position() - climbingPoint), climbStep);
    return climbingPoint + back - Math::Up * (offset + graphic.LocalPosition().y);
}

std::vector<Vector3> PlayerExtention::GetClimbPath(const SceneObject& transform, Vector3 target) {
    const Vector3 start = transform.Position();
    std::vector<Vector3> path{start, {start.x, target.y - 0.6f, start.z}};
    // Each step covers a tenth of the remaining way across but a fifth of the height. After ten,
    // about 35% of the way across is left (0.9^10) but only 11% of the 0.6 height (0.8^10),
    // roughly 0.06; the last point closes both gaps.
    for (int i = 0; i < 10; ++i) path.push_back(path.back() + (target - path.back()) * Vector3{0.1f, 0.2f, 0.1f});
    path.push_back(target);
    return path;
}

Vector3 Player_VKT::GetStartCheckClimbPos() const {
    const ClimbConfig& climb = config->ClimbConfig;
    // Uses the yaw of the graphic alone, so a tilted model does not move the probe up or down.
    const Vector3 ahead = Math::Euler(0, graphic->Object().EulerAngles().y, 0) * Math::Forward;
    return Object().Position() + ahead * (climb.RaycastZ + mover->Controller().Radius()) +
           Math::Up * climb.RaycastHeight;
}

Vector3 Player_VKT::HandOffset() const {
    return Math::Normalized(glm::cross(graphic->Object().Forward(), Math::Up)) * config->ClimbConfig.HandDistance;
}

std::optional<Vector3> Player_VKT::ClimbRaycast(Vector3 start) const {
    const ClimbConfig& climb = config->ClimbConfig;
    const auto hit = Physics::SphereCast(start, climb.RaycastRadius, -Math::Up, climb.RaycastDistance, climb.Layer,
                                         TriggerInteraction::Ignore);
    // The cast comes from above, so it meets the top of a ledge. With a threshold of 30 degrees, a
    // top sloping by 40 is no hold.
    if (!hit || Math::Angle(hit->normal, Math::Up) >= climb.AngleThreshold) return std::nullopt;
    return hit->point;
}

void Player_VKT::CheckClimb() {
    if (!IsCarryingNormal() || IsFlying()) return;
    const Vector3 start = GetStartCheckClimbPos(), side = HandOffset();
    const std::optional<Vector3> oneHand = ClimbRaycast(start + side);
    const std::optional<Vector3> otherHand = oneHand ? ClimbRaycast(start - side) : std::nullopt;
    // Both hands need a hold; a post under one hand alone is not climbed.
    if (!otherHand) return;
    climbingPoint = (*oneHand + *otherHand) * 0.5f;
    // A ledge without room for the body on top is left alone.
    if (!mover->CheckOverlapse(climbingPoint, config->ClimbConfig.Layer)) Climb();
}

void Player_VKT::Climb() {
    // Off the platform before the tween starts, so that the platform does not carry the player
    // along during the climb.
    BackToRootParent();
    if (!isTPS) rotator->SetAngleX(0);
    SetJumpCount(0);
    // With the controller off, neither gravity nor movement input moves the player against the
    // tween.
    mover->Deactive();
    isClimbing = isClimbingStep1 = true;

    const ClimbConfig& climb = config->ClimbConfig;
    const Vector3 hang = PlayerExtention::GetStartClimbPoint(Object(), graphic->Object(), climb.ClimbStep,
                                                             climb.BeginOffset, climbingPoint);
    climbTween = Tweens::Move(this, Object(), hang, 0.1f);
    LumoExtension::Audio::AudioManager::Ins()->PlaySFX(
        LumoExtension::ListExtension::RandomElement(soundConfigs->climbSounds));
    Animator().Climb(WhileAlive(this, [this] { OnFinishClimbStep1(); }));
}

void Player_VKT::OnFinishClimbStep1() {
    // Lets the second step start once per climb. `EndClimb` clears the flag too, so a callback
    // that arrives after the climb has ended does nothing.
    if (!std::exchange(isClimbingStep1, false)) return;
    const ClimbConfig& climb = config->ClimbConfig;
    climbTween.Kill();
    climbTween = Tweens::Path(this, Object(), PlayerExtention::GetClimbPath(Object(), climbingPoint), climb.TimeDo)
                     .SetEase(climb.DoEase)
                     .OnComplete([this] { EndClimb(); });
}

void Player_VKT::EndClimb() {
    if (!isClimbing) return;
    climbTween.Kill();
    isClimbing = isClimbingStep1 = false;
    mover->Active();
    Animator().SwitchState(AnimationState::Locomotion);
}

void Player_VKT::OnDrawMarkers() {
    const ClimbConfig& climb = config->ClimbConfig;
    const Color yellow{1, 0.92f, 0}, green{0, 1, 0};
    // The same two starts as in `CheckClimb`, so the markers show the real probes.
    for (const Vector3& start : {GetStartCheckClimbPos() + HandOffset(), GetStartCheckClimbPos() - HandOffset()}) {
        Markers::WireSphere(start, climb.RaycastRadius, yellow);
        Markers::Line(start, start - Math::Up * climb.RaycastDistance, yellow);
    }
    if (isClimbing) Markers::Sphere(climbingPoint, 0.1f, green);
}
