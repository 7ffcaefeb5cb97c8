#pragma once

#include "world/objects/obstacles/item_obstacle.h"

class AudioClip;
class BreakableObject_VKT;
class MonsterAnimator_VKT;
class ParticleSystem;

/// Eats what it is given, and grows. When it is full it walks to a door, smashes it, and goes to rest.
class Monster_VKT : public CollectItemObstacle_VKT {
public:
    static void Describe(Fields<Monster_VKT>& fields);

    /// About the vertical axis only.
    static Quaternion GetLookRotation(Vector3 start, Vector3 target);

private:
    bool Interactable() const override { return !isEating; }
    void Init() override;
    void Consume(ItemData_VKT& item) override;
    void OnUpdate() override;

    Vector3 Size() const;
    void Grow();
    void CheckFull();
    void GoToDoor();
    void SmashDoor();
    void WalkToRest();
    void Rest();

    float timeEat = 0, timeComplete = 0;  ///< Real seconds of a meal, and of the joy after the last.
    float moveSpeed = 0;                  ///< Metres a second.
    float sizeBoost = 0;                  ///< Scale gained with each item.
    Ref<MonsterAnimator_VKT> animator;
    Ref<SceneObject> eatParicle;
    Ref<ParticleSystem> loveParticle;
    Ref<SceneObject> graphic;
    std::vector<Ref<SceneObject>> paths;  ///< To the door. It waits facing like the first, and strikes like the last.
    Ref<SceneObject> lastPoint;
    Ref<BreakableObject_VKT> door;
    Ref<AudioClip> eatSound, completeSound;

    bool isEating = false;
    Quaternion targetQ;
};
