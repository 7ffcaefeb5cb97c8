#pragma once

#include "engine/scene/component.h"
#include "framework/core/callers.h"

class BodyIk;
class CharacterSoundConfig_VKT;
class ParticleSystem;
class Player_VKT;

/// A particle system that repeated requests do not restart.
class ParticlePlayer_VKT : public Component {
public:
    static void Describe(Fields<ParticlePlayer_VKT>& fields);

    void Play();
    void Stop();

private:
    Ref<ParticleSystem> particle;
    bool isPlaying = false;
};

/// Footsteps, running dust, and the effects of speed and of a new level.
class PlayerEffector_VKT : public Component {
public:
    static void Describe(Fields<PlayerEffector_VKT>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void CheckFootStep();

    Ref<CharacterSoundConfig_VKT> soundConfigs;
    Ref<Player_VKT> player;
    LumoExtension::DelayCaller walkCaller;
    Ref<ParticleSystem> groundParticle, levelUpParticle;
    Ref<ParticlePlayer_VKT> speedParticle;
};

enum class IKType { RightHand, LeftHand };

/// Eases the hands towards their targets and back.
class PlayerIK_VKT : public Component {
public:
    static void Describe(Fields<PlayerIK_VKT>& fields);

    void SetIK(IKType type, Vector3 position, Quaternion rotation);
    void ToggleHandWeight(bool active) { targetHandWeight = active ? handWeight : 0; }

private:
    void OnUpdate() override;

    Ref<BodyIk> ik;
    float handWeight = 1;
    float handWeightChange = 8;  ///< Easing rate, a second.
    float targetHandWeight = 0, currentHandWeight = 0;
};

/// Keeps a shadow on the ground straight below its object, so that a landing can be judged.
class DropShadow : public Component {
public:
    static void Describe(Fields<DropShadow>& fields);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> blob;
    float reach = 25;  ///< Metres; it shrinks on the way.
};
