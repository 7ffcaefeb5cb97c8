#include "app/classes.h"

#include "engine/audio/classes.h"
#include "engine/ui/classes.h"
#include "framework/audio/classes.h"
#include "framework/core/classes.h"

void RegisterAllClasses(ClassRegistry& registry) {
    RegisterAudioClasses(registry);
    RegisterUiClasses(registry);
    RegisterFrameworkAudioClasses(registry);
    RegisterFrameworkCoreClasses(registry);
}
