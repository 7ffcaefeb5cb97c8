/*
 * Plays sounds through a pool of reusable audio items and sets the mixer's volumes from the saved
 * settings. PlaySound takes an idle item or creates one, and a one-shot's completion callback
 * brings it back through RecycleAudioItem. Background music keeps a single looping item for itself
 * and changes only the clip. Delayed effects pass through one SoundPlayer per clip, which drops
 * calls that come too soon.
 */
#include "framework/audio/audio_manager.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace LumoExtension::Audio {

using enum AudioMixerGroupType;

SoundPlayer& SoundPlayer::SetTimeDelay(float delay) {
    delayTime = delay;
    return *this;
}

SoundPlayer& SoundPlayer::PlaySound(AudioClip* clip) {
    // With a delay of 0.2 and a sound at 5.0 s, a call at 5.1 is dropped and one at 5.3 plays. A
    // dropped call leaves the last time alone, so steady calls still get through now and then.
    if (Time::Real() > delayTime + lastTimePlaySound) {
        lastTimePlaySound = Time::Real();
        AudioManager::Ins()->PlaySFX(clip);
    }
    return *this;
}

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("mainMixer", &AudioManager::mainMixer).Required();
    fields.Add("audioItemPrefab", &AudioManager::audioItemPrefab).Required();
    fields.Add("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume).Between(0, 1);
    fields.Add("defaultSfxVolume", &AudioManager::defaultSfxVolume).Between(0, 1);
    fields.Add("buttonClickAudio", &AudioManager::buttonClickAudio);
    // GetMixerGroup dereferences what FindGroup returns, so each group has to exist.
    fields.Check("mainMixer", "lacks one of the three groups or its volume", [](const AudioManager& self) {
        return std::ranges::all_of(std::array{Master, BgMusic, SFX}, [&self](AudioMixerGroupType type) {
            return self.mainMixer->FindGroup(AudioUltilities::GetMixerGroupName(type)) &&
                   self.mainMixer->GetFloat(AudioUltilities::GetVolumnParamName(type));
        });
    });
}

void AudioManager::OnStart() {
    LumoAudioSettings::OnChangeAudioState.Subscribe(this, &AudioManager::ResetMixerVolumn);
    LumoAudioSettings::OnChangeAudioVolumn.Subscribe(this, &AudioManager::ResetMixerVolumn);
    // Defaults come before the resets below, which fall back on them where no volume is saved.
    // SetDefault raises no event, so the resets have to be explicit.
    LumoAudioSettings::SetDefault(BgMusic, defaultBGMusicVolume);
    LumoAudioSettings::SetDefault(SFX, defaultSfxVolume);
    for (const AudioMixerGroupType type : {Master, BgMusic, SFX}) ResetMixerVolumn(type);
}

void AudioManager::PlaySFX(const std::vector<Ref<AudioClip>>& clips) {
    for (AudioClip* clip : clips) PlaySFX(clip);
}

void AudioManager::Play3DSFX(AudioClip* clip, Vector3 position, float maxDistance, AudioRolloffMode mode) {
    AudioItem* item = PlaySound(clip, SFX);
    if (!item) return;
    item->Object().SetPosition(position);
    item->Set3DSound(mode, 0, maxDistance);
    // Replaces the callback that PlaySound set, so it has to recycle the item as well. The blend
    // is reset first, or the item's next sound would still be 3D.
    item->OnCompleted([item] {
        item->SetNormalSound();
        item->Recyle();
    });
}

void AudioManager::PlayDelaySFX(AudioClip* clip, float timeDelay) {
    // The new delay is set after the play and so governs the next call. A clip's first call meets
    // the 0.1 s that GetSoundPlayer starts with.
    if (clip) GetSoundPlayer(clip->InstanceId()).PlaySound(clip).SetTimeDelay(timeDelay);
}

void AudioManager::ChangeBGMusic(AudioClip* clip, bool overrideClip) {
    // Pausing does not clear the id, so asking for the paused clip again leaves it paused unless
    // `overrideClip` is set.
    if (!clip || (playingBGMusicID == clip->InstanceId() && !overrideClip)) return;
    playingBGMusicID = clip->InstanceId();
    if (bgAudioItem) {
        bgAudioItem->PlaySoundLoop(*clip);
    } else {
        bgAudioItem = PlaySound(clip, BgMusic, true);
    }
}

void AudioManager::PauseBGMusic() {
    if (bgAudioItem) bgAudioItem->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (bgAudioItem) bgAudioItem->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    // Pausing set the volume to 0, so it has to be restored before playing.
    UnPauseBGMusic();
    if (bgAudioItem) bgAudioItem->Play();
}

AudioItem* AudioManager::PlaySound(AudioClip* clip, AudioMixerGroupType mixerType, bool isLoop) {
    if (!clip) return nullptr;
    AudioItem& item = GetAudioItem(mixerType);
    if (isLoop) {
        item.PlaySoundLoop(*clip);
    } else {
        item.PlaySoundOnce(*clip);
        item.OnCompleted([&item] { item.Recyle(); });
    }
    // A one-shot's pointer is good only until the sound completes; after that the item may be
    // playing something else.
    return &item;
}

AudioItem& AudioManager::GetAudioItem(AudioMixerGroupType mixerType) {
    // The item idle the longest goes first. The pool grows only when none is idle, so it settles
    // at the most items in use at once.
    AudioItem& item = UnuseAudioItems.empty() ? audioItemPrefab.Instantiate(&Object()) : *UnuseAudioItems.front();
    if (!UnuseAudioItems.empty()) UnuseAudioItems.pop_front();
    item.SetMixer(GetMixerGroup(mixerType));
    return item;
}

void AudioManager::RecycleAudioItem(AudioItem& item) {
    // A second entry would hand the same item to two sounds.
    if (std::ranges::count(UnuseAudioItems, &item, &Ref<AudioItem>::Get) > 0) return;
    UnuseAudioItems.push_back(&item);
    // Ends any fade and restores the volume and the unpaused state, so the next user does not
    // inherit them.
    item.UnpauseImmedietely();
    item.Object().SetParent(&Object());
    item.Object().SetActive(false);
}

// Constructs a player only for a new id. Map references stay valid as other clips are added.
SoundPlayer& AudioManager::GetSoundPlayer(int id) { return soundPlayers.try_emplace(id, 0.1f).first->second; }

AudioMixerGroup AudioManager::GetMixerGroup(AudioMixerGroupType mixerType) {
    return *mainMixer->FindGroup(AudioUltilities::GetMixerGroupName(mixerType));
}

void AudioManager::SetMixerVolume(AudioMixerGroupType mixerType, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(mixerType), value);
}

void AudioManager::SetMixerVolume(std::string_view parameterName, float value) {
    mainMixer->SetFloat(parameterName, AudioUltilities::GetDbValue(value));
}

void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    SetMixerVolume(type, LumoAudioSettings::GetVolumn(type));
}

}  // namespace LumoExtension::Audio
