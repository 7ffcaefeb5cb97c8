/*
 * Turns the monster's requests into animator parameters and times its attack. The blow has two
 * possible sources, the clip's "Hit" event and the end of attackTime, and both draw on the one
 * onHit callback.
 */
#include "world/objects/obstacles/monster_animator.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "framework/core/animation_event_trigger.h"

void MonsterAnimator_VKT::Describe(Fields<MonsterAnimator_VKT>& fields) {
    fields.Add("attackTime", &MonsterAnimator_VKT::attackTime).AtLeast(0);
    fields.Needs<Animator>();
    fields.Needs<AnimationEventTrigger>();
}

void MonsterAnimator_VKT::OnCreate() {
    animator = Object().Get<Animator>();
    // The exchange empties onHit before the blow runs, so whichever source comes second finds
    // nothing left to run.
    Object().Get<AnimationEventTrigger>()->RegisterEvent("Hit", this, [this] { Invoke(std::exchange(onHit, {})); });
}

void MonsterAnimator_VKT::ChangeState(MonsterAnimationState state) {
    // The state is written before the trigger, so a transition fired by the trigger reads the new
    // value.
    animator->SetInteger("State", static_cast<int>(state));
    animator->SetTrigger("ChangeState");
}

void MonsterAnimator_VKT::Complete() { animator->SetTrigger("Complete"); }

void MonsterAnimator_VKT::Attack(Callback hit, Callback finish) {
    onHit = std::move(hit);
    animator->SetTrigger("Attack");
    Tweens::DelayedCall(this, attackTime, [this, finish] {
        // A pause stops the clip but not this call, and the blow must not be lost with the clip.
        Invoke(std::exchange(onHit, {}));
        // Runs after the fallback above, so the hit has been dealt by the time the attack
        // finishes.
        Invoke(finish);
    });
}
