/*
 * Hides the box at the blow and raises OnDoneInteract after delayDone seconds, through a delayed
 * call that has to run while the box is inactive.
 */
#include "world/objects/interactables/attackable_box.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

void AttackableBox_VKT::Describe(Fields<AttackableBox_VKT>& fields) {
    fields.Inherit<InteractableObject_VKT>();
    fields.Add("OnDoneInteract", &AttackableBox_VKT::OnDoneInteract);
    fields.Add("delayDone", &AttackableBox_VKT::delayDone).AtLeast(0);
}

void AttackableBox_VKT::BeInteract(Player_VKT&) {
    Tweens::DelayedCall(this, delayDone, [this] { OnDoneInteract.Raise(); });
    Object().SetActive(false);
}
