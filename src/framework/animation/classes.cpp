/*
 * Adds the framework's animation components to the engine's class registry in one function. A new
 * component needs its header included here and its name in one of the lists to be registered with
 * them.
 */
#include "framework/animation/classes.h"

#include "engine/content/class_registry.h"
#include "framework/animation/gui_anim.h"
#include "framework/animation/spring_animation.h"
#include "framework/animation/surface_anims.h"
#include "framework/animation/transform_anims.h"
#include "framework/animation/yoyo_animation.h"

void RegisterFrameworkAnimationClasses(ClassRegistry& registry) {
    using namespace LumoExtension::Animation;
    registry.Add<GUIAnim, GraphicFade, GraphicMove, GraphicScale>();
    registry.Add<ShakingAnim, ClockWiseAnimation, ScaleAnim, SpinningAnim, YoYoAnimation, ComplexYoyoAnimation>();
    registry.Add<ColoringAnim, MaterialOffsetAnim, FadingSpriteRenderer, LoadingTextAnim, BGLoop, SpringAnimation>();
}
