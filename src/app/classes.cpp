/*
 * Fills one registry with the classes of the whole game by handing it to the registration function
 * of each part in turn. The engine's parts come first, then the framework, the SDK and services,
 * the data records, the world, the player, the races and the screens. The calls share nothing here
 * but the registry.
 */
#include "app/classes.h"

#include "data/classes.h"
#include "engine/animation/classes.h"
#include "engine/audio/classes.h"
#include "engine/camera/classes.h"
#include "engine/navigation/classes.h"
#include "engine/physics/classes.h"
#include "engine/platform/classes.h"
#include "engine/render/classes.h"
#include "engine/ui/classes.h"
#include "framework/animation/classes.h"
#include "framework/audio/classes.h"
#include "framework/core/classes.h"
#include "framework/gui/classes.h"
#include "player/classes.h"
#include "racebots/classes.h"
#include "screens/classes.h"
#include "sdk/classes.h"
#include "services/classes.h"
#include "world/enemies/classes.h"
#include "world/flow/classes.h"
#include "world/objects/classes.h"

// A new part needs two edits in this file: the include of its header and a call in this list.
// Without the call, its classes do not reach the registry through this function.
void RegisterAllClasses(ClassRegistry& registry) {
    RegisterAnimationClasses(registry);
    RegisterAudioClasses(registry);
    RegisterCameraClasses(registry);
    RegisterRenderClasses(registry);
    RegisterNavigationClasses(registry);
    RegisterPhysicsClasses(registry);
    RegisterPlatformClasses(registry);
    RegisterUiClasses(registry);
    RegisterFrameworkAnimationClasses(registry);
    RegisterFrameworkAudioClasses(registry);
    RegisterFrameworkCoreClasses(registry);
    RegisterFrameworkGuiClasses(registry);
    RegisterSdkClasses(registry);
    RegisterServiceClasses(registry);
    RegisterDataClasses(registry);
    RegisterFlowClasses(registry);
    RegisterWorldObjectClasses(registry);
    RegisterEnemyClasses(registry);
    RegisterPlayerClasses(registry);
    RegisterRaceClasses(registry);
    RegisterScreenClasses(registry);
}
