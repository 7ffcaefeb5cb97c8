/*
 * Starts a loop by itself if `autoPlay` is on: at each enabling when `StartsInEnable` says so,
 * otherwise from `OnStart`; `Play` and `Stop` are also offered as operations.
 */
#include "framework/animation/looping_anim.h"

#include "engine/content/fields.h"

namespace LumoExtension::Animation {

void LoopingAnim::Describe(Fields<LoopingAnim>& fields) {
    fields.Add("autoPlay", &LoopingAnim::autoPlay);
    fields.Add("startInEnable", &LoopingAnim::startInEnable);
    fields.Operation("Play", &LoopingAnim::Play);
    fields.Operation("Stop", &LoopingAnim::Stop);
}

void LoopingAnim::OnEnable() {
    if (autoPlay && StartsInEnable()) Play();
}

void LoopingAnim::OnStart() {
    if (autoPlay && !StartsInEnable()) Play();
}

}  // namespace LumoExtension::Animation
