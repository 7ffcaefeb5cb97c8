#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace LumoExtension::Audio {

/// One of the audio manager's pooled sources.
class AudioItem : public Component {
public:
    static void Describe(Fields<AudioItem>& fields);

    AudioSource& Source();
    bool IsPlaying() { return Source().IsPlaying(); }

    /// Completes 0.1 s of real time after the clip's end.
    void PlaySoundOnce(AudioClip& clip);
    void PlaySoundLoop(AudioClip& clip);
    /// Runs once, when a one-shot play completes.
    void OnCompleted(Callback callback) { finished = std::move(callback); }
    void Play() { Source().Play(); }
    void StopSound() { Source().Stop(); }
    /// Hands it back to the audio manager.
    void Recyle();

    void PauseImmedietely();
    void UnpauseImmedietely();
    void PauseSmoothy(float speed);
    void UnpauseSmoothy(float speed);
    /// Eases the volume to within 0.01 of `value`, on real time.
    void SmoothVolumn(float value, float speed = 10, Callback finish = {});
    void StopIESmooth() { ieSmooth.Stop(); }

    void SetMixer(AudioMixerGroup group) { Source().output = std::move(group); }
    void Set3DSound(AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound() { Source().spatialBlend = 0; }

private:
    void Begin(AudioClip& clip, bool loop);
    Routine IEComplete(float seconds);
    Routine IESmooth(float target, float speed, Callback finish);

    Ref<AudioSource> source;
    Callback finished;
    RoutineHandle ieSmooth;
};

}  // namespace LumoExtension::Audio

namespace AudioExtension {

/// Recycles every item, and empties the list.
void Recyle(std::vector<Ref<LumoExtension::Audio::AudioItem>>& items);

}  // namespace AudioExtension
