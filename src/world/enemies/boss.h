#pragma once

#include "world/enemies/police_bot.h"

class BossData_VKT;
class CameraViewGroup_VKT;
class ItemData_VKT;
class TransformToggler_VKT;

/// A guard with hit points, which the player's weapon wears down. Its defeat is saved.
class Boss_VKT : public PoliceBot_VKT {
public:
    static void Describe(Fields<Boss_VKT>& fields);

    int CurrentHP() const { return currentHP; }
    void SetCurrentHP(int value);

    /// Begins the fight, unless it was won before.
    void Ready() override;
    void TakeDamage();
    void Die();

    Ref<SceneObject> AttackPoint;  ///< What weapons aim at.
    bool CanBeAttack = false;      ///< Not read.

    /// With the boss's name.
    static inline Event<const std::string&> OnStartAttack;
    /// The fight is won, reset or left.
    static inline Event<> OnEndAttack;
    /// The current hit points, and the total.
    static inline Event<int, int> OnUpdateHP;

private:
    void Init() override;
    void Calculating() override;
    void OnDestroy() override;
    void InitState();
    void OnReplay();
    void StartFight(Player_VKT& player);
    void PlayerAttack();

    int totalHP = 1;
    std::string nameBoss;
    Ref<ItemData_VKT> requireItem;  ///< The weapon that hurts it.
    Ref<BossData_VKT> data;
    Ref<TransformToggler_VKT> door;  ///< Set when the scene starts; at the death, `dieViewGroup` has to open it.
    Ref<CameraViewGroup_VKT> dieViewGroup;
    float timeWaitOpenDoor = 0;                    ///< For authors only.
    Ref<SceneObject> startTrigger;                 ///< Hidden once it is defeated.
    Ref<PlayerTriggerArea_VKT> startFightTrigger;  ///< Has it wait at `startFightPoint`.
    Ref<SceneObject> startFightPoint;

    int currentHP = 0;
};
