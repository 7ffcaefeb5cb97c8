/*
 * Swings a door to a side chosen from the player's position, by a tween on use, or at once for a
 * door opened earlier. A replay closes it through Init(false), which also makes it usable again.
 */
#include "world/objects/interactables/door.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "player/player.h"
#include "world/flow/gameplay_manager.h"

void Door_VKT::Describe(Fields<Door_VKT>& fields) {
    fields.Inherit<InteractableObject_VKT>();
    fields.Add("openTime", &Door_VKT::openTime).AtLeast(0);
    fields.Add("reverseAngle", &Door_VKT::reverseAngle);
    fields.Add("angle", &Door_VKT::angle);
}

void Door_VKT::OnStart() {
    InteractableObject_VKT::OnStart();
    GameplayManager_VKT::OnReplay.Subscribe(this, [this] { Init(false); });
}

void Door_VKT::Init(bool startState) {
    SetState(startState);
    SetInteractable(!startState);
}

void Door_VKT::BeInteract(Player_VKT& player) {
    SetInteractable(false);
    Open(player.Object());
}

void Door_VKT::Open(const SceneObject& agent) { Tweens::LocalRotate(this, Object(), GetOpenAngle(agent), openTime); }

void Door_VKT::SetState(bool isOpen) {
    Object().SetLocalEulerAngles(isOpen ? GetOpenAngle(GameplayManager_VKT::Ins()->GetPlayer().Object()) : Vector3{});
}

Vector3 Door_VKT::GetOpenAngle(const SceneObject& agent) const {
    // With angle 90 and reverseAngle false, a player at local z 2 gives -90 and one at -2 gives
    // 90. A z of exactly 0 counts as behind.
    const bool inFront = Object().InverseTransformPoint(agent.Position()).z > 0;
    return {0, inFront != reverseAngle ? -angle : angle, 0};
}
