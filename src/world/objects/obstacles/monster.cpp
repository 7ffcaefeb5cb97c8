/*
 * Runs a monster from its first meal to its resting place. Each item consumed starts a timed meal,
 * then a growth tween, then a check of whether more is needed. If nothing is, a chain of callbacks
 * takes it along the path, through the attack on the door and on to the last point. Each stage
 * only sets targetQ, and OnUpdate does the turning. A monster whose record is already complete at
 * the start skips the chain and is placed at its end.
 */
#include "world/objects/obstacles/monster.h"

#include "data/records/item_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/core/transform_extension.h"
#include "framework/core/vector_extension.h"
#include "world/objects/feedback.h"
#include "world/objects/grounds/grounds.h"
#include "world/objects/obstacles/monster_animator.h"

using namespace LumoExtension;

namespace {
constexpr float TurnRate = 10;
}

void Monster_VKT::Describe(Fields<Monster_VKT>& fields) {
    fields.Inherit<CollectItemObstacle_VKT>();
    fields.Add("timeEat", &Monster_VKT::timeEat).AtLeast(0);
    fields.Add("moveSpeed", &Monster_VKT::moveSpeed).Required().Positive();
    fields.Add("sizeBoost", &Monster_VKT::sizeBoost);
    fields.Add("timeComplete", &Monster_VKT::timeComplete).AtLeast(0);
    fields.Add("animator", &Monster_VKT::animator).Required();
    fields.Add("eatParicle", &Monster_VKT::eatParicle).Required();
    fields.Add("loveParticle", &Monster_VKT::loveParticle).Required();
    fields.Add("graphic", &Monster_VKT::graphic).Required();
    fields.Add("paths", &Monster_VKT::paths);
    fields.Add("lastPoint", &Monster_VKT::lastPoint).Required();
    fields.Add("door", &Monster_VKT::door).Required();
    fields.Add("eatSound", &Monster_VKT::eatSound);
    fields.Add("completeSound", &Monster_VKT::completeSound);
    // Init and SmashDoor read the first and last point unchecked, and GoToDoor needs a neighbour
    // for every point.
    fields.Check("paths", "needs at least two", [](const Monster_VKT& self) { return self.paths.size() >= 2; });
}

// Flattening removes the height difference, so a target above or below does not tilt the monster.
Quaternion Monster_VKT::GetLookRotation(Vector3 start, Vector3 target) {
    return Math::LookRotation(Math::Flat(target - start));
}

// Growth is added per item and not compounded: with a sizeBoost of 0.1 and three items consumed
// the scale is 1.3.
Vector3 Monster_VKT::Size() const { return Vector3{1 + sizeBoost * data->ConsumedCount()}; }

void Monster_VKT::Init() {
    CollectItemObstacle_VKT::Init();
    animator->ChangeState(MonsterAnimationState::Hungry);
    eatParicle->SetActive(false);
    // The size comes from the record's count, so items consumed before the start show at once.
    graphic->SetLocalScale(Size());
    targetQ = paths.front()->Rotation();
    if (needConsume) return;
    // Nothing is left to eat, so it goes straight to the last point and the door is set broken
    // without an attack.
    Object().SetPosition(lastPoint->Position());
    Object().SetRotation(lastPoint->Rotation());
    Rest();
    door->SetBreak();
}

void Monster_VKT::OnUpdate() {
    // The factor is a share of the turn still left, so the turn slows as it nears its end. A frame
    // of 0.02 seconds gives 10 * 0.02 = 0.2, about a fifth of the remainder.
    Object().SetRotation(QuaternionExtension::Lerp(Object().Rotation(), targetQ, TurnRate * Time::Delta()));
}

void Monster_VKT::Consume(ItemData_VKT& item) {
    // The base call refreshes the count and needConsume, which Size and CheckFull read once the
    // meal is over.
    CollectItemObstacle_VKT::Consume(item);
    Feedback::Play(eatSound);
    animator->ChangeState(MonsterAnimationState::Eat);
    eatParicle->SetActive(true);
    // Interactable is false from here until the growth tween completes, so no further item is
    // accepted during the meal.
    isEating = true;
    loveParticle->Play();
    Tweens::DelayedCall(this, timeEat, [this] { Grow(); });
}

void Monster_VKT::Grow() {
    loveParticle->Play();
    eatParicle->SetActive(false);
    // Overshoots and settles: for a new size of 1.3 the graphic swells to 1.56 in 0.1 seconds,
    // then shrinks to 1.3 in 0.2.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(this, *graphic, Size() * 1.2f, 0.1f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(this, *graphic, Size(), 0.2f).SetEase(Ease::InOutSine))
        .OnComplete([this] {
            isEating = false;
            CheckFull();
        });
}

void Monster_VKT::CheckFull() {
    if (needConsume) return animator->ChangeState(MonsterAnimationState::Hungry);
    animator->Complete();
    Feedback::Play(completeSound);
    iconParent->SetActive(false);
    Tweens::DelayedCall(this, timeComplete, [this] { GoToDoor(); });
}

void Monster_VKT::GoToDoor() {
    animator->ChangeState(MonsterAnimationState::Move);
    const std::vector<Vector3> path = TransformExtension::ToVectors(paths);
    const Tween walk = Tweens::Path(this, Object(), path, moveSpeed, [this, path](int index) {
        // The last point has no next one, so the index falls back to the one before: with three
        // points, index 2 reads path[1]. SmashDoor then sets the facing for the blow.
        targetQ = GetLookRotation(path[index], path[index + 1 < std::ssize(path) ? index + 1 : index - 1]);
    });
    // Speed-based makes the tween read moveSpeed as a speed and not as a duration, so longer paths
    // take longer.
    walk.SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] { SmashDoor(); });
}

void Monster_VKT::SmashDoor() {
    targetQ = paths.back()->Rotation();
    animator->Attack(WhileAlive(this, [this] { door->Break(); }), WhileAlive(this, [this] { WalkToRest(); }));
}

void Monster_VKT::WalkToRest() {
    animator->ChangeState(MonsterAnimationState::Move);
    targetQ = GetLookRotation(Object().Position(), lastPoint->Position());
    const Tween walk = Tweens::Move(this, Object(), lastPoint->Position(), moveSpeed);
    walk.SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] { Rest(); });
}

void Monster_VKT::Rest() {
    animator->ChangeState(MonsterAnimationState::Idle);
    targetQ = lastPoint->Rotation();
}
