#include "framework/animation/classes.h"

#include "engine/content/class_registry.h"
#include "framework/animation/gui_anim.h"

void RegisterFrameworkAnimationClasses(ClassRegistry& registry) {
    using namespace LumoExtension::Animation;
    registry.Add<GUIAnim, GraphicFade, GraphicMove, GraphicScale>();
}
