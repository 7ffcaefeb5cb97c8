#include "world/objects/items/item.h"

#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "world/flow/gameplay_manager.h"
#include "world/objects/items/moving_transform.h"

void Item_VKT::Describe(Fields<Item_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("CarryType", &Item_VKT::CarryType);
    fields.Add("Slot", &Item_VKT::Slot);
    fields.Add("Data", &Item_VKT::Data).Required();
    fields.Add("Mover", &Item_VKT::Mover).Required();
    fields.Add("Replace", &Item_VKT::Replace);
    fields.Add("freeConfig", &Item_VKT::freeConfig);
    fields.Add("holdConfig", &Item_VKT::holdConfig);
    fields.Add("backPackConfig", &Item_VKT::backPackConfig);
    fields.Add("attachments", &Item_VKT::attachments);
}

void Item_VKT::Place(SceneObject& anchor, const TransformConfigs& configs) {
    Mover->Stop();
    Object().SetParent(&anchor);
    SetConfig(configs);
}

void Item_VKT::Free(Vector3 position) {
    Free(GameplayManager_VKT::Ins()->Object());
    Object().SetPosition(position + freeConfig.Position);
    Object().SetEulerAngles(freeConfig.Angle);
}

void Item_VKT::Attack(Boss_VKT& boss) {
    for (const Ref<ItemAttachment_VKT>& attachment : attachments) attachment->Attack(boss);
}
