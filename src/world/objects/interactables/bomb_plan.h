#pragma once

#include "world/objects/interactables/interactable_object.h"

class TextCountdown_VKT;

/// The spot where the player plants a bomb. It counts as used from the planting on, so a fuse that is cut short by a
/// world load has still done its work.
class BombPlan_VKT : public InteractableObject_VKT {
public:
    static void Describe(Fields<BombPlan_VKT>& fields);

private:
    void BeInteract(Player_VKT& player) override;
    void Init(bool startState) override;
    void Explosion();
    void SetBlownUp(bool blownUp);

    Ref<TextCountdown_VKT> countDown;
    float timeCountdown = 0;  ///< Game seconds.
    Ref<AudioClip> explosionSound;
    Ref<SceneObject> main, destroyObject;  ///< The blast removes both.
    Ref<ParticleSystem> explosionEffect;
    float killRange = 0;
    Ref<SceneObject> itemParent;
    Ref<SceneObject> guide;
};
