#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

enum class AudioRolloffMode {
    Logarithmic,  ///< Half as loud at twice the distance, out to the maximum distance.
    Linear,       ///< Silent at the maximum distance.
};

/// Plays one clip at a time. It keeps its place on the real clock, whether or not there is an output, and stops when
/// it is disabled. What is set within one frame is heard together.
class AudioSource : public Component {
public:
    AudioClip* Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(AudioClip* value);

    /// From the beginning. Does nothing without a clip or while disabled.
    void Play();
    void Stop() { state = State::Stopped; }
    void Pause();
    /// Does nothing unless paused.
    void UnPause();
    bool IsPlaying() const;
    /// Stopped or paused, rather than run to its end.
    bool IsHalted() const { return state != State::Playing; }
    /// Seconds into the clip.
    float PlayTime() const;

    /// The linear gain at that distance from the listener, the mixer included.
    float GainAt(float distance) const;

    AudioMixerGroup output;
    float volume = 1;
    bool loop = false;
    float spatialBlend = 0;  ///< 0 sounds the same everywhere; 1 comes from the object.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;  ///< Full volume within it.
    float maxDistance = 500;

private:
    enum class State { Stopped, Playing, Paused };

    void OnDisable() override { Stop(); }
    void PlayFrom(float seconds);

    Ref<AudioClip> clip;
    State state = State::Stopped;
    double startedAt = 0;  ///< The real time at which the clip's beginning lies.
    float pausedAt = 0;    ///< Seconds into the clip.
};

/// The ears: the one enabled last hears. With none, sounds are heard from the origin.
class AudioListener : public Component {
public:
    static AudioListener* Current() { return current && current->IsActiveAndEnabled() ? current.Get() : nullptr; }

private:
    void OnEnable() override { current = this; }

    static inline Ref<AudioListener> current;
};
