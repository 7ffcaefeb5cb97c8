#include "world/objects/items/item_icon.h"

#include "data/records/item_data.h"
#include "engine/content/fields.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/sprite.h"
#include "framework/animation/spring_animation.h"

void ItemIcon_VKT::Describe(Fields<ItemIcon_VKT>& fields) {
    fields.Add("avatarRender", &ItemIcon_VKT::avatarRender).Required();
    fields.Add("check", &ItemIcon_VKT::check).Required();
    fields.Add("checkSpring", &ItemIcon_VKT::checkSpring).Required();
    fields.Add("Data", &ItemIcon_VKT::Data);
}

void ItemIcon_VKT::SetData(ItemData_VKT& item) {
    Data = &item;
    avatarRender->SetSprite(item.Avatar);
    ToggleCheck(false);
}

void ItemIcon_VKT::Check() {
    CheckAnimation();
    ToggleCheck(true);
}

void ItemIcon_VKT::ToggleCheck(bool shown) { check->SetActive(shown); }

void ItemIcon_VKT::CheckAnimation() { checkSpring->Play({}); }
