#include "world/objects/obstacles/destroyable_object.h"

#include "data/records/item_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "screens/hud/hp_bar.h"
#include "world/objects/feedback.h"

void DestroyableObject_VKT::Describe(Fields<DestroyableObject_VKT>& fields) {
    fields.Inherit<CollectItemObstacle_VKT>();
    fields.Add("hitParticle", &DestroyableObject_VKT::hitParticle).Required();
    fields.Add("destroyParticle", &DestroyableObject_VKT::destroyParticle).Required();
    fields.Add("objectStates", &DestroyableObject_VKT::objectStates);
    fields.Add("attackSound", &DestroyableObject_VKT::attackSound);
    fields.Add("hpBar", &DestroyableObject_VKT::hpBar).Required();
    fields.Check("objectStates", "needs one entry more than the record has items",
                 [](const DestroyableObject_VKT& self) {
                     return !self.data || self.objectStates.size() == self.data->Datas.size() + 1;
                 });
}

void DestroyableObject_VKT::Init() {
    CollectItemObstacle_VKT::Init();
    hpBar->InitHP(std::ssize(data->Datas));
    ShowHp();
}

void DestroyableObject_VKT::Consume(ItemData_VKT& item) {
    CollectItemObstacle_VKT::Consume(item);
    hitParticle->Play();
    Feedback::Play(attackSound);
    ShowHp();
    if (currentHp == 0) destroyParticle->Play();
}

void DestroyableObject_VKT::ShowHp() {
    currentHp = std::ssize(data->NeededItems());
    for (int hp = 0; hp < std::ssize(objectStates); ++hp) objectStates[hp]->SetActive(hp == currentHp);
    hpBar->SetHp(currentHp);
    hpBar->Object().SetActive(currentHp > 0);
}
