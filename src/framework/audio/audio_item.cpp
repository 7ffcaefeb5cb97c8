/*
 * Wraps one audio source for reuse: it plays a clip once or looped, pauses it, fades its volume
 * and reports the end of a one-shot. `ieSmooth` holds the current fade, and a new fade or an
 * immediate pause or unpause stops it first.
 */
#include "framework/audio/audio_item.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"

namespace LumoExtension::Audio {

void AudioItem::Describe(Fields<AudioItem>& fields) { fields.Needs<AudioSource>(); }

AudioSource& AudioItem::Source() {
    if (!source) source = Object().Get<AudioSource>();
    return *source;
}

void AudioItem::PlaySoundOnce(AudioClip& clip) {
    Begin(clip, false);
    // Timed by the clip's length, not by asking the source: a 2 s clip completes after 2.1 s.
    StartRoutine(IEComplete(clip.Length() + 0.1f));
}

void AudioItem::PlaySoundLoop(AudioClip& clip) { Begin(clip, true); }

void AudioItem::Recyle() { AudioManager::Ins()->RecycleAudioItem(*this); }

void AudioItem::PauseImmedietely() {
    // A fade left running would go on changing the volume set here.
    StopIESmooth();
    Source().volume = 0;
    Source().Pause();
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    Source().volume = 1;
    Source().UnPause();
}

void AudioItem::PauseSmoothy(float speed) {
    SmoothVolumn(0, speed, [this] { Source().Pause(); });
}

void AudioItem::UnpauseSmoothy(float speed) {
    SmoothVolumn(1, speed, [this] { Source().UnPause(); });
}

void AudioItem::SmoothVolumn(float value, float speed, Callback finish) {
    // A fade that is cut off here never runs its `finish`.
    StopIESmooth();
    ieSmooth = StartRoutine(IESmooth(value, speed, std::move(finish)));
}

void AudioItem::Set3DSound(AudioRolloffMode mode, float minDistance, float maxDistance) {
    Source().spatialBlend = 1;
    Source().rolloffMode = mode;
    Source().minDistance = minDistance;
    Source().maxDistance = maxDistance;
}

void AudioItem::Begin(AudioClip& clip, bool loop) {
    Object().SetActive(true);
    Source().volume = 1;
    Source().loop = loop;
    Source().SetClip(&clip);
    Play();
}

Routine AudioItem::IEComplete(float seconds) {
    co_await Wait::RealSeconds(seconds);
    // Emptied before the call, so the callback runs once and may itself set a new one.
    Invoke(std::exchange(finished, {}));
}

Routine AudioItem::IESmooth(float target, float speed, Callback finish) {
    while (std::abs(Source().volume - target) > 0.01f) {
        // Closes a share of the remaining gap each frame: at speed 10 and 0.02 s a frame that is
        // 20%, so a fade from 1 to 0 passes 0.8, then 0.64. It ends near the target, not on it,
        // and a speed of 0 would never get there.
        Source().volume = Math::Lerp(Source().volume, target, speed * Time::RealDelta());
        co_await Wait::NextFrame();
    }
    Invoke(finish);
}

}  // namespace LumoExtension::Audio

void AudioExtension::Recyle(std::vector<Ref<LumoExtension::Audio::AudioItem>>& items) {
    // The list is already empty when the first item is handed back.
    for (const auto& item : std::exchange(items, {})) {
        if (item) item->Recyle();
    }
}
