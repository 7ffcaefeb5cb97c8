#pragma once

#include "engine/scene/component.h"

class ItemData_VKT;
class SpriteRenderer;
namespace LumoExtension::Animation {
class SpringAnimation;
}

/// Shows an item in the world, and ticks it off.
class ItemIcon_VKT : public Component {
public:
    static void Describe(Fields<ItemIcon_VKT>& fields);

    /// Without the tick.
    void SetData(ItemData_VKT& item);
    void Check();
    void ToggleCheck(bool shown);
    void CheckAnimation();

    Ref<ItemData_VKT> Data;

private:
    Ref<SpriteRenderer> avatarRender;
    Ref<SceneObject> check;
    Ref<LumoExtension::Animation::SpringAnimation> checkSpring;
};
