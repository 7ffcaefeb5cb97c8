#include "framework/audio/classes.h"

#include "engine/content/class_registry.h"
#include "framework/audio/audio_manager.h"

void RegisterFrameworkAudioClasses(ClassRegistry& classes) {
    using namespace LumoExtension::Audio;
    classes.Add<AudioItem, AudioManager>();
}
