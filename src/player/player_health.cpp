/*
 * Keeps the hit points and their saved copy in step: changes go through `SetPoint`, which stores,
 * saves and then announces. The other methods add an event that tells why the number changed.
 */
#include "player/player_health.h"

#include "engine/content/fields.h"
#include "engine/platform/prefs.h"
#include "engine/render/particle_system.h"

namespace {
constexpr char PointKey[] = "player_health_point";
}

void PlayerHealth_VKT::Describe(Fields<PlayerHealth_VKT>& fields) {
    fields.Add("initHP", &PlayerHealth_VKT::initHP).AtLeast(1);
    fields.Add("healingParticle", &PlayerHealth_VKT::healingParticle).Required();
}

int PlayerHealth_VKT::SavedPoint() const { return Prefs::GetInt(PointKey, initHP); }

void PlayerHealth_VKT::SetPoint(int value) {
    health = value;
    Prefs::SetInt(PointKey, value);
    OnUpdateHealth.Raise(value);
}

void PlayerHealth_VKT::TakeDamage() {
    SetPoint(health - 1);
    OnTakeDamage.Raise(health);
}

void PlayerHealth_VKT::Recover(int amount, bool breakLimit) {
    healingParticle->Play();
    // From 1 point, recovering 3 gives 4 with `breakLimit`; without it the points stay at 1,
    // though the particle and `OnRecover` still follow.
    if (breakLimit) {
        SetPoint(health + amount);
    } else if (health < Max()) {
        SetPoint(health + amount);
        SetPoint(std::min(health, Max()));
    }
    OnRecover.Raise(health);
}

void PlayerHealth_VKT::RecoverFullHealth() {
    FullHealth();
    OnRecover.Raise(health);
}

void PlayerHealth_VKT::Revive() {
    FullHealth();
    OnRevive.Raise(health);
}
