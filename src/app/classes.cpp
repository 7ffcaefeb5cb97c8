#include "app/classes.h"

#include "engine/animation/classes.h"
#include "engine/audio/classes.h"
#include "engine/camera/classes.h"
#include "engine/render/classes.h"
#include "engine/ui/classes.h"
#include "framework/audio/classes.h"
#include "framework/core/classes.h"

void RegisterAllClasses(ClassRegistry& registry) {
    RegisterAnimationClasses(registry);
    RegisterAudioClasses(registry);
    RegisterCameraClasses(registry);
    RegisterRenderClasses(registry);
    RegisterUiClasses(registry);
    RegisterFrameworkAudioClasses(registry);
    RegisterFrameworkCoreClasses(registry);
}
