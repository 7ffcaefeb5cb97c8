#include "world/objects/items/classes.h"

#include "engine/content/class_registry.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/item.h"
#include "world/objects/items/item_icon.h"
#include "world/objects/items/item_storage.h"
#include "world/objects/items/moving_transform.h"
#include "world/objects/items/storage_manager.h"

void RegisterCarriedItemClasses(ClassRegistry& registry) {
    registry.Add<Item_VKT, MovingCTransformT, ItemIcon_VKT, ItemHolder_VKT, BackPack_VKT, StorageManager_VKT,
                 InteractableTrigger_VKT>();
}
