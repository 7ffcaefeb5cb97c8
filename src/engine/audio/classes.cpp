/*
 * Makes the audio classes known to a registry, so that content can name them.
 */
#include "engine/audio/classes.h"

#include "engine/audio/audio_source.h"
#include "engine/content/class_registry.h"

void RegisterAudioClasses(ClassRegistry& registry) {
    registry.Add<AudioClip, AudioMixer, AudioSource, AudioListener>();
}
