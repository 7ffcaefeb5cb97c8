#pragma once

#include "world/objects/obstacles/item_obstacle.h"

class AudioClip;
class HPBar_VKT;
class ParticleSystem;

/// Loses a hit point, and changes its look, with each item.
class DestroyableObject_VKT : public CollectItemObstacle_VKT {
public:
    static void Describe(Fields<DestroyableObject_VKT>& fields);

private:
    bool Interactable() const override { return true; }
    void Init() override;
    void Consume(ItemData_VKT& item) override;
    void ShowHp();

    Ref<ParticleSystem> hitParticle, destroyParticle;
    std::vector<Ref<SceneObject>> objectStates;  ///< Entry n is the look with n hits left.
    Ref<AudioClip> attackSound;
    Ref<HPBar_VKT> hpBar;
    int currentHp = 0;
};
