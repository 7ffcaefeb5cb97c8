#include "framework/animation/classes.h"

#include "engine/content/class_registry.h"
#include "framework/animation/gui_anim.h"

void RegisterFrameworkAnimationClasses(ClassRegistry& classes) {
    using namespace LumoExtension::Animation;
    classes.Add<GUIAnim, GraphicFade, GraphicMove, GraphicScale>();
}
