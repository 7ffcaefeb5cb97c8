#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/content/template.h"
#include "framework/audio/audio_item.h"
#include "framework/audio/audio_settings.h"
#include "framework/core/singleton.h"

namespace LumoExtension::Audio {

/// Keeps an effect from being repeated too often.
class SoundPlayer {
public:
    explicit SoundPlayer(float delay = 0.2f) : delayTime(delay) {}

    SoundPlayer& SetTimeDelay(float delay);
    SoundPlayer& PlaySound(AudioClip* clip);

private:
    double lastTimePlaySound = 0;  ///< Real time.
    float delayTime;               ///< Real seconds.
};

/// Plays all the game's sound, at the player's saved volumes. Every operation ignores a missing clip.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Fields<AudioManager>& fields);

    void PlaySFX(AudioClip* clip) { PlaySound(clip, AudioMixerGroupType::SFX); }
    /// All at once.
    void PlaySFX(const std::vector<Ref<AudioClip>>& clips);
    void Play3DSFX(AudioClip* clip, Vector3 position, float maxDistance,
                   AudioRolloffMode mode = AudioRolloffMode::Linear);
    /// Plays unless the clip played within the `timeDelay` of the call before this one.
    void PlayDelaySFX(AudioClip* clip, float timeDelay);
    void PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }

    /// The clip that is already on plays on undisturbed, unless `overrideClip` is set.
    void ChangeBGMusic(AudioClip* clip, bool overrideClip = false);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();

    /// A one-shot's item recycles itself; a loop's is the caller's to recycle.
    AudioItem* PlaySound(AudioClip* clip, AudioMixerGroupType mixerType, bool isLoop = false);
    AudioItem& GetAudioItem(AudioMixerGroupType mixerType);
    /// Does nothing for an item that is already idle.
    void RecycleAudioItem(AudioItem& item);
    /// By the clip's instance id.
    SoundPlayer& GetSoundPlayer(int id);

    AudioMixerGroup GetMixerGroup(AudioMixerGroupType mixerType);
    /// `value` is a linear volume.
    void SetMixerVolume(AudioMixerGroupType mixerType, float value);
    void SetMixerVolume(std::string_view parameterName, float value);
    void ResetMixerVolumn(AudioMixerGroupType type);

private:
    void OnStart() override;

    Ref<AudioMixer> mainMixer;
    Template<AudioItem> audioItemPrefab;
    float defaultBGMusicVolume = 1;
    float defaultSfxVolume = 1;
    Ref<AudioClip> buttonClickAudio;

    int playingBGMusicID = 0;
    Ref<AudioItem> bgAudioItem;
    std::deque<Ref<AudioItem>> UnuseAudioItems;
    std::map<int, SoundPlayer> soundPlayers;
};

}  // namespace LumoExtension::Audio
