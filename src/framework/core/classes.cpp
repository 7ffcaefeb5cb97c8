/*
 * Registers the framework's core components, records and settings with the given registry.
 * Components and records go through Add, while the store settings go through AddSettings with
 * their own name.
 */
#include "framework/core/classes.h"

#include "engine/content/class_registry.h"
#include "framework/core/animation_event_trigger.h"
#include "framework/core/camera_extension.h"
#include "framework/core/editor_tools.h"
#include "framework/core/game_extensions.h"
#include "framework/core/locked_feature_data.h"
#include "framework/core/objects_sort.h"
#include "framework/core/pool.h"

using namespace LumoExtension;

void RegisterFrameworkCoreClasses(ClassRegistry& registry) {
    registry.Add<DontDestroyTag, PoolObjects, RecyclableObject, AnimationEventTrigger>();
    // Global classes such as LODEdit stand beside LumoExtension ones such as AutoSizeCamera, which
    // resolve through the using-directive above.
    registry.Add<AutoSizeCamera, GizmosDrawR, LODEdit, TemplateReplacer, MeshColliderEdit, Identificator,
                 Common::TakeScreenShot>();
    registry.Add<ObjectsSort>();
    registry.Add<BaseData, LockedFeatureData>();
    registry.AddSettings<GameExtensions::StoreSettings>("store");
}
