/*
 * Moves lifts and ships when a player enters their trigger, and returns them to the start on a
 * reset. The base class keeps the isMoved flag, which allows one departure per reset, and shows
 * the guide while the platform waits. Each kind extends Go and ResetPosition with its own tween
 * and calls the base version first. Resets come from OnStart, from a reset trigger and, for ships,
 * from the player's revive.
 */
#include "world/objects/transport/transporters.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/core/transform_extension.h"
#include "framework/core/vector_extension.h"
#include "player/player.h"
#include "world/objects/traps/player_trigger.h"

using namespace LumoExtension;

void Transporter_VKT::Describe(Fields<Transporter_VKT>& fields) {
    fields.Add("guide", &Transporter_VKT::guide).Required();
    fields.Needs<Collider>();
}

void Transporter_VKT::OnTriggerEnter(Collider& other) {
    // A player who steps off and on again does not restart the journey, as isMoved stays set after
    // arrival.
    if (!isMoved && PlayerOf(other)) Go();
}

void Transporter_VKT::SetMoved(bool moved) {
    isMoved = moved;
    guide->SetActive(!moved);
}

void Lift_VKT::Describe(Fields<Lift_VKT>& fields) {
    fields.Inherit<Transporter_VKT>();
    fields.Add("timeMove", &Lift_VKT::timeMove).AtLeast(0);
    fields.Add("startPos", &Lift_VKT::startPos).Required();
    fields.Add("destination", &Lift_VKT::destination).Required();
}

void Lift_VKT::ResetPosition() {
    Transporter_VKT::ResetPosition();
    // A reset can come in the middle of the ride, and a live tween would pull the lift away from
    // its start again.
    moveTween.Kill();
    Object().SetPosition(startPos->Position());
}

void Lift_VKT::Go() {
    Transporter_VKT::Go();
    moveTween = Tweens::Move(this, Object(), destination->Position(), timeMove).SetEase(Ease::Linear);
}

void Ship_VKT::Describe(Fields<Ship_VKT>& fields) {
    fields.Inherit<Transporter_VKT>();
    fields.Add("speed", &Ship_VKT::speed).Required().Positive();
    fields.Add("rotationSpeed", &Ship_VKT::rotationSpeed).AtLeast(0);
    fields.Add("movePoints", &Ship_VKT::movePoints).NotEmpty();
    fields.Add("movePointParent", &Ship_VKT::movePointParent);
}

void Ship_VKT::OnCreate() {
    // Fetched at creation because OnStart calls ResetPosition, which already uses it.
    _collider = Object().Get<Collider>();
    Player_VKT::OnRevive.Subscribe(this, &Ship_VKT::ResetPosition);
}

void Ship_VKT::OnUpdate() {
    // Skips the work once the heading is reached.
    if (Object().Rotation() == targetQ) return;
    Object().SetRotation(QuaternionExtension::Lerp(Object().Rotation(), targetQ, rotationSpeed * Time::Delta()));
}

void Ship_VKT::ResetPosition() {
    Transporter_VKT::ResetPosition();
    moveTween.Kill();
    Object().SetPosition(movePoints.front()->Position());
    // Only the target heading is reset, so the ship jumps back in position but eases round to its
    // first rotation.
    targetQ = movePoints.front()->Rotation();
    _collider->SetEnabled(true);
}

void Ship_VKT::Go() {
    Transporter_VKT::Go();
    Move(TransformExtension::ToVectors(movePoints));
    // Off for the whole trip and after it, until ResetPosition turns it on again.
    _collider->SetEnabled(false);
}

void Ship_VKT::Move(const std::vector<Vector3>& path) {
    moveTween.Kill();
    Object().SetPosition(path.front());
    moveTween = Tweens::Path(this, Object(), path, speed, [this, path](int index) {
        // The last point has no next one, so the ship keeps its heading there: with four points,
        // index 3 fails the test.
        if (index + 1 < std::ssize(path))
            targetQ = TransformExtension::GetCharacterLookRotation(Object(), path[index + 1]);
    });
    // Without this, speed would be taken as the duration of the whole path.
    moveTween.SetSpeedBased().SetEase(Ease::Linear);
}

void TransportReseter_VKT::Describe(Fields<TransportReseter_VKT>& fields) {
    fields.Add("transporter", &TransportReseter_VKT::transporter).Required();
}

void TransportReseter_VKT::OnTriggerEnter(Collider& other) {
    // ResetPosition is virtual, so one reset trigger serves lifts and ships alike, even during a
    // ride.
    if (PlayerOf(other)) transporter->ResetPosition();
}
