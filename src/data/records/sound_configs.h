/*
 * Declares two assets that hold references to audio clips, one for a character and one for objects
 * found in all worlds. They carry data alone; describing their fields is their one operation.
 */
#pragma once

#include <vector>

#include "engine/content/asset.h"

// The declaration is enough for the references below, which spares including files the audio
// header.
class AudioClip;

/// What a character sounds like.
class CharacterSoundConfig_VKT : public Asset {
public:
    static void Describe(Fields<CharacterSoundConfig_VKT>& fields);

    float footStepDelayWalk = 0, footStepDelayRun = 0;  ///< Seconds.
    std::vector<Ref<AudioClip>> footStepWalkSounds, footStepRunSounds;
    std::vector<Ref<AudioClip>> jumpSounds, actionSounds, landingSounds, hardLandingSounds, climbSounds;
    Ref<AudioClip> LoseSound, deadSound, SupperJump, Collect;
};

/// The sounds that objects of all worlds share.
class GameAudioConfig_VKT : public Asset {
public:
    static void Describe(Fields<GameAudioConfig_VKT>& fields);

    Ref<AudioClip> Spring_VKT, Break, Collect, DoorOpen, Bonk, ButtonPress;
};
