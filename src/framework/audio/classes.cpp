/*
 * Hands the audio item and manager classes to the given class registry.
 */
#include "framework/audio/classes.h"

#include "engine/content/class_registry.h"
#include "framework/audio/audio_manager.h"

void RegisterFrameworkAudioClasses(ClassRegistry& registry) {
    using namespace LumoExtension::Audio;
    registry.Add<AudioItem, AudioManager>();
}
