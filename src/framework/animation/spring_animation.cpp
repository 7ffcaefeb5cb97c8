/*
 * Plays a one-time pulse as two scale tweens, the second started by the completion of the first.
 * `animTween` holds the half in progress, and Stop acts on that.
 */
#include "framework/animation/spring_animation.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"

namespace LumoExtension::Animation {

void SpringAnimation::Describe(Fields<SpringAnimation>& fields) {
    fields.Add("playOnEnable", &SpringAnimation::playOnEnable);
    fields.Add("timeScaleUp", &SpringAnimation::timeScaleUp).AtLeast(0);
    fields.Add("timeScaleDown", &SpringAnimation::timeScaleDown).AtLeast(0);
    fields.Add("startScale", &SpringAnimation::startScale);
    fields.Add("scaleUp", &SpringAnimation::scaleUp);
    fields.Add("originalScale", &SpringAnimation::originalScale);
    fields.Add("sound", &SpringAnimation::sound);
}

void SpringAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void SpringAnimation::Play(Callback finish) {
    Stop();
    // Without an audio manager the pulse runs silently.
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlaySFX(sound);
    Object().SetLocalScale(startScale);
    // `finish` goes to the second half, so it runs after both: by default 1 to 1.2 in 0.1 s and
    // back in 0.2 s, about 0.3 s in all.
    ScaleTo(scaleUp, timeScaleUp, [this, finish] { ScaleTo(originalScale, timeScaleDown, finish); });
}

void SpringAnimation::ScaleTo(Vector3 scale, float seconds, Callback finish) {
    animTween = Tweens::Scale(this, Object(), scale, seconds).SetEase(Ease::InOutSine).SetUnscaled();
    animTween.OnComplete(std::move(finish));
}

}  // namespace LumoExtension::Animation
