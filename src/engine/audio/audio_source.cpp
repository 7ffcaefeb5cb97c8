/*
 * Tracks playback by the real clock alone, from the moment at which the clip would have begun, and
 * asks the output for a voice on every start or resume. Reaching the end changes no state:
 * `IsPlaying` just finds the time used up.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/time.h"

void AudioSource::SetClip(AudioClip* value) {
    Stop();
    clip = value;
}

void AudioSource::Play() {
    if (clip && IsActiveAndEnabled()) PlayFrom(0);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Read before the state changes, since a paused source answers with `pausedAt` itself.
    pausedAt = PlayTime();
    state = State::Paused;
}

void AudioSource::UnPause() {
    if (state == State::Paused) PlayFrom(pausedAt);
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && (loop || Time::Real() - startedAt < clip->Length());
}

float AudioSource::PlayTime() const {
    if (state == State::Paused) return pausedAt;
    return IsPlaying() ? static_cast<float>(std::fmod(Time::Real() - startedAt, clip->Length())) : 0;
}

float AudioSource::GainAt(float distance) const {
    float rolloff = 1;
    if (distance > minDistance && maxDistance > minDistance) {
        const float heardAt = std::min(distance, maxDistance);
        // With distances of 1 and 5, a listener 2 away gets 0.75 in linear mode and 0.5 in the
        // other.
        rolloff = rolloffMode == AudioRolloffMode::Linear ? (maxDistance - heardAt) / (maxDistance - minDistance)
                                                          : minDistance / heardAt;
    }
    return Math::Clamp01(volume) * output.Gain() * Math::Lerp(1.0f, rolloff, spatialBlend);
}

void AudioSource::PlayFrom(float seconds) {
    state = State::Playing;
    // Resuming 3 seconds in at time 10 sets 7. This precedes the call below, which reads
    // `PlayTime`.
    startedAt = Time::Real() - seconds;
    AudioOutput::Start(*this);
}
