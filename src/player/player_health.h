#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// The player's hit points, saved at every change. One hit kills, unless points were added beyond the maximum.
class PlayerHealth_VKT : public Component {
public:
    static void Describe(Fields<PlayerHealth_VKT>& fields);

    int Point() const { return health; }
    void SetPoint(int value);
    int Max() const { return 1; }
    bool IsAlive() const { return health > 0; }
    int SavedPoint() const;

    void TakeDamage();
    /// Only with `breakLimit` does it go beyond the maximum.
    void Recover(int amount, bool breakLimit);
    void FullHealth() { SetPoint(Max()); }
    void RecoverFullHealth();
    void Revive();

    /// Each carries the new number of points. The first is raised at every write.
    static inline Event<int> OnUpdateHealth, OnTakeDamage, OnRecover, OnRevive;

private:
    void OnCreate() override { health = SavedPoint(); }

    int initHP = 1;  ///< When none are saved.
    Ref<ParticleSystem> healingParticle;
    int health = 0;
};
