#pragma once

#include <string>

#include "world/objects/traps/player_trigger.h"

class Animator;
class AudioClip;

/// The game's face of a trap character's animator.
class TrapCharacterAnimator_VKT : public Component {
public:
    static void Describe(Fields<TrapCharacterAnimator_VKT>& fields);

    /// One at random.
    void Pose();
    void Attack();

private:
    void OnCreate() override;

    int totalPoseType = 1;
    Ref<Animator> animator;
};

/// A posed figure that grabs the player who walks into it, holds them, and hits.
class TrapCharacter_VKT : public PlayerTriggerC_VKT {
public:
    static void Describe(Fields<TrapCharacter_VKT>& fields);

private:
    void OnStart() override;
    void OnTriggerPlayerEnter(Player_VKT& player) override;
    void OnPlayerRevive() { animator->Pose(); }
    void ViewFace();
    void OfferShieldAndHit(Player_VKT& player, bool closeUp);
    Routine IERelease(Ref<Player_VKT> player, bool closeUp);
    void Release(Player_VKT& player, bool closeUp);

    Ref<TrapCharacterAnimator_VKT> animator;
    Ref<SceneObject> catchCFT;  ///< What the close-up looks at, and along.
    float cftDistance = 0;
    Ref<AudioClip> catchSound;
    float timeCatch = 0.5f;         ///< Real seconds from the grab to the shield offer.
    float timeAttack = 2;           ///< Game seconds from the hit to the release.
    float timeActivePlayer = 0.5f;  ///< For authors only.
    std::string TrapCharName;       ///< What the player is said to have died by.
    bool isAttacking = false;
};
