#include "framework/core/classes.h"

#include "engine/content/class_registry.h"
#include "framework/core/animation_event_trigger.h"
#include "framework/core/pool.h"

using namespace LumoExtension;

void RegisterFrameworkCoreClasses(ClassRegistry& registry) {
    registry.Add<DontDestroyTag, PoolObjects, RecyclableObject, AnimationEventTrigger>();
}
