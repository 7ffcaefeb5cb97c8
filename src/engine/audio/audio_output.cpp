/*
 * Plays audio sources through OpenAL, on a real device or into a buffer that the caller collects.
 * Starting a source only queues a voice; the next pass over the voices gives it an OpenAL source,
 * and later passes update it from its `AudioSource` until either ends. The listener of OpenAL
 * stays at the origin, so positions are converted to the game listener's view first. Without a
 * context nothing is subscribed, and starting or mixing does nothing.
 */
#include "engine/audio/audio_output.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int LoopbackRate = 44100;

class Output : public Referable {
public:
    Output() {
        Open(Engine::Current().Options().sound);
        if (!context) return;
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);  // A source works out its own rolloff.
        FollowFocus();
        Engine::Current().On(Phase::Effects).Subscribe(this, &Output::FollowSources);
        Engine::Current().OnFocusChanged.Subscribe(this, &Output::FollowFocus);
    }

    // OpenAL will not delete a buffer that a source still uses, so voices go first. Both deletions
    // need the context to be current, and the device can close only once its context is gone.
    ~Output() override {
        for (const Voice& voice : voices) Release(voice);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    void Start(AudioSource& source) {
        if (!context) return;
        // A source has one voice at a time. The older one loses its source here and is released in
        // the next pass.
        for (Voice& voice : voices) {
            if (voice.source == &source) voice.source = nullptr;
        }
        voices.push_back({&source, source.PlayTime()});
    }

    std::vector<Vector2> Mix(float seconds) {
        if (!context || Engine::Current().Options().sound != SoundOutput::Loopback) return {};
        // Picks up what was started or changed since the last pass, so that it is heard from the
        // first sample.
        FollowSources();
        // Counts frames, not floats: half a second makes 22050 pairs, each `Vector2` holding left
        // and right as the loopback format lays them out.
        std::vector<Vector2> samples(static_cast<size_t>(seconds * LoopbackRate));
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
        return samples;
    }

private:
    struct Voice {
        Ref<AudioSource> source;
        float offset = 0;  ///< Seconds into the clip at which it starts.
        ALuint id = 0;     ///< 0 until it sounds.
    };

    void Open(SoundOutput kind) {
        if (kind == SoundOutput::None) return;
        // clang-format off
        const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY, LoopbackRate, 0};
        // clang-format on
        const bool loopback = kind == SoundOutput::Loopback;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, loopback ? loopbackFormat : nullptr);
        if (!context) Log::Warning("There is no sound device, so the game is silent.");
    }

    // Only the loudness changes. Voices run on unheard, and so stay in step with their sources'
    // clocks.
    void FollowFocus() { alListenerf(AL_GAIN, Engine::Current().HasFocus() ? 1 : 0); }

    void FollowSources() {
        for (Voice& voice : voices) {
            if (!voice.source || voice.source->IsHalted() || !Follow(voice)) {
                Release(voice);
                voice.source = nullptr;
                voice.id = 0;
            }
        }
        // Voices that ended have had their id set to 0 above, while those that still sound have
        // one.
        std::erase_if(voices, [](const Voice& voice) { return voice.id == 0; });
    }

    /// False once the voice has run out, or when the device has none to spare.
    bool Follow(Voice& voice) {
        const bool starting = voice.id == 0;
        if (starting) alGenSources(1, &voice.id);
        if (voice.id == 0) return false;

        // Before playing begins, so that the first samples already have the right gain and
        // direction.
        Place(voice.id, *voice.source);
        if (starting) {
            alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.source->Clip())));
            alSourcef(voice.id, AL_SEC_OFFSET, voice.offset);
            alSourcePlay(voice.id);
        }
        // Stays so if the query fails, which ends the voice.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    static void Place(ALuint id, const AudioSource& source) {
        Vector3 offset = source.Object().Position();
        if (const AudioListener* listener = AudioListener::Current()) {
            offset = glm::inverse(listener->Object().Rotation()) * (offset - listener->Object().Position());
        }
        // At a blend of 0 the sound sits on the listener and has no direction. The gain uses the
        // unscaled distance: 10 units away with a blend of 0.5 is placed at 5 but attenuated for
        // 10.
        const Vector3 from = offset * source.spatialBlend;
        alSource3f(id, AL_POSITION, from.x, from.y, -from.z);  // OpenAL is right-handed.
        alSourcef(id, AL_GAIN, source.GainAt(glm::length(offset)));
        alSourcei(id, AL_LOOPING, source.loop);
    }

    static void Release(const Voice& voice) {
        if (voice.id) alDeleteSources(1, &voice.id);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // Each clip is read once and its buffer kept until the output goes. A clip that fails to
        // load keeps its entry too, so its error is not logged at every play.
        const auto [entry, isNew] = buffers.try_emplace(clip.InstanceId());
        if (isNew) {
            const AudioClip::Wave wave = clip.ReadWave();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, wave.samples.data(),
                         static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
        }
        return entry->second;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    std::map<int, ALuint> buffers;  ///< By clip.
};

}  // namespace

void AudioOutput::Start(AudioSource& source) { Subsystem<Output>().Start(source); }

std::vector<Vector2> AudioOutput::Mix(float seconds) { return Subsystem<Output>().Mix(seconds); }
