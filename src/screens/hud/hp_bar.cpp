/*
 * Builds rows of pooled hearts and shows hit points by switching each heart between a full and an
 * empty sprite. `InitHP` sets the length of the row and has to run before `SetHp`, which only
 * repaints what is there. The item classes differ just in the renderer that takes the sprite, and
 * the world version uses the `OnInit` hook to fit its plate to the row.
 */
#include "screens/hud/hp_bar.h"

#include "engine/content/fields.h"
#include "engine/render/flat_renderers.h"
#include "engine/ui/image.h"
#include "framework/animation/spring_animation.h"
#include "framework/core/objects_sort.h"

void HpItem_VKT::Describe(Fields<HpItem_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    fields.Add("hpSprite", &HpItem_VKT::hpSprite).Required();
    fields.Add("hpEmptySprite", &HpItem_VKT::hpEmptySprite).Required();
    fields.Add("springAnim", &HpItem_VKT::springAnim);
}

void HpItem_VKT::Spring_VKT() {
    if (springAnim) springAnim->Play();
}

void HpItemImage_VKT::Describe(Fields<HpItemImage_VKT>& fields) {
    fields.Inherit<HpItem_VKT>();
    fields.Add("hpImage", &HpItemImage_VKT::hpImage).Required();
}

void HpItemImage_VKT::SetSprite(Sprite* sprite) { hpImage->SetSprite(sprite); }

void HpSpriteItemT::Describe(Fields<HpSpriteItemT>& fields) {
    fields.Inherit<HpItem_VKT>();
    fields.Add("hpRender", &HpSpriteItemT::hpRender).Required();
}

void HpSpriteItemT::SetSprite(Sprite* sprite) { hpRender->SetSprite(sprite); }

void HPBar_VKT::Describe(Fields<HPBar_VKT>& fields) {
    fields.Add("hpPrefab", &HPBar_VKT::hpPrefab).Required();
    fields.Add("itemParent", &HPBar_VKT::itemParent).Required();
}

void HPBar_VKT::InitHP(int totalHp) {
    // The old hearts go back first, so the spawns below can use them again.
    PoolExtension::Recyle(hpIcons);
    for (int i = 0; i < totalHp; ++i) {
        HpItem_VKT& icon = LumoExtension::PoolObjects::Ins()->Spawn(hpPrefab, itemParent);
        // A reused heart may still have the scale and the sprite of its last use, so both are set
        // anew.
        icon.Object().SetLocalScale(Vector3(1));
        icon.Active(true);
        hpIcons.push_back(&icon);
    }
    // Runs after the row is complete, and also for a total of 0, which leaves no hearts.
    OnInit(totalHp);
}

void HPBar_VKT::SetHp(int hp) {
    // With 3 hearts and 2 points, indexes 0 and 1 are full and 2 is empty. Points beyond the row
    // fill it all, and a negative number empties it.
    for (int i = 0; i < std::ssize(hpIcons); ++i) hpIcons[i]->Active(i < hp);
}

void WorldHpBar_VKT::Describe(Fields<WorldHpBar_VKT>& fields) {
    fields.Inherit<HPBar_VKT>();
    fields.Add("barBaseSize", &WorldHpBar_VKT::barBaseSize).AtLeast(0);
    fields.Add("bar", &WorldHpBar_VKT::bar).Required();
    fields.Add("sorter", &WorldHpBar_VKT::sorter).Required();
}

void WorldHpBar_VKT::OnInit(int totalHP) {
    const Vector3 scale = bar->Object().LocalScale();
    // The width comes from the base size and not from the current scale, so repeated calls do not
    // add up: 0.5 for each of 4 points gives 2.
    bar->Object().SetLocalScale({barBaseSize * totalHP, scale.y, scale.z});
    sorter->Sort();
}
