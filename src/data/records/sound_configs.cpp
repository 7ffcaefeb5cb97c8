/*
 * Registers the sound assets' fields by name, for characters and for the objects that worlds
 * share. The registered names are the members' own spellings, irregular capitals included, and
 * authored data has to match them exactly. No field carries a limit or is marked as required, so
 * code that plays these sounds has to allow for empty lists and unset clips.
 */
#include "data/records/sound_configs.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"

void CharacterSoundConfig_VKT::Describe(Fields<CharacterSoundConfig_VKT>& fields) {
    // Seconds between steps, where a larger value means slower footsteps; walking and running have
    // separate delays and separate clip lists.
    fields.Add("footStepDelayWalk", &CharacterSoundConfig_VKT::footStepDelayWalk);
    fields.Add("footStepDelayRun", &CharacterSoundConfig_VKT::footStepDelayRun);
    fields.Add("footStepWalkSounds", &CharacterSoundConfig_VKT::footStepWalkSounds);
    fields.Add("footStepRunSounds", &CharacterSoundConfig_VKT::footStepRunSounds);
    fields.Add("jumpSounds", &CharacterSoundConfig_VKT::jumpSounds);
    fields.Add("actionSounds", &CharacterSoundConfig_VKT::actionSounds);
    fields.Add("landingSounds", &CharacterSoundConfig_VKT::landingSounds);
    fields.Add("hardLandingSounds", &CharacterSoundConfig_VKT::hardLandingSounds);
    fields.Add("climbSounds", &CharacterSoundConfig_VKT::climbSounds);
    // From here on each field holds a single clip instead of a list.
    fields.Add("LoseSound", &CharacterSoundConfig_VKT::LoseSound);
    fields.Add("deadSound", &CharacterSoundConfig_VKT::deadSound);
    fields.Add("SupperJump", &CharacterSoundConfig_VKT::SupperJump);
    fields.Add("Collect", &CharacterSoundConfig_VKT::Collect);
}

void GameAudioConfig_VKT::Describe(Fields<GameAudioConfig_VKT>& fields) {
    fields.Add("Spring_VKT", &GameAudioConfig_VKT::Spring_VKT);
    fields.Add("Break", &GameAudioConfig_VKT::Break);
    // Separate from the character's field of the same name, since each belongs to its own asset
    // type.
    fields.Add("Collect", &GameAudioConfig_VKT::Collect);
    fields.Add("DoorOpen", &GameAudioConfig_VKT::DoorOpen);
    fields.Add("Bonk", &GameAudioConfig_VKT::Bonk);
    fields.Add("ButtonPress", &GameAudioConfig_VKT::ButtonPress);
}
