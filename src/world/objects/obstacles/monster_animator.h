#pragma once

#include "engine/scene/component.h"

class Animator;

/// The values are those of the animator's "State" parameter.
enum class MonsterAnimationState { Idle, Move, Eat, Hungry };

/// The game's face of the monster's animator.
class MonsterAnimator_VKT : public Component {
public:
    static void Describe(Fields<MonsterAnimator_VKT>& fields);

    void ChangeState(MonsterAnimationState state);
    void Complete();
    /// `hit` runs once, at the clip's event, and `finish` when the attack's time is over.
    void Attack(Callback hit, Callback finish);

private:
    void OnCreate() override;

    float attackTime = 0;  ///< Real seconds.
    Ref<Animator> animator;
    Callback onHit;
};
