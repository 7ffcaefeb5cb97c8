#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "support/stage.h"

using namespace LumoExtension::Audio;
using enum AudioMixerGroupType;

namespace {

class Sound : public Stage {
protected:
    void Start(SoundOutput output) {
        options.sound = output;
        Relaunch();
        Load("[{use: Prefabs/AudioManager}, {name: Ears, AudioListener: {}}]");
        Step();
        audio = AudioManager::Ins();
        effect = Resources::Load<AudioClip>("Sounds/Interface/Coin");
        music = Resources::Load<AudioClip>("Sounds/Music");
    }

    /// The loudness, left and right, of the next second.
    Vector2 Listen() {
        const std::vector<Vector2> samples = AudioOutput::Mix(1);
        Play(1);
        Vector2 energy;
        for (const Vector2& sample : samples) energy += sample * sample;
        return glm::sqrt(energy / static_cast<float>(samples.size()));
    }

    Vector2 HearEffect() {
        audio->PlaySFX(effect);
        return Listen();
    }

    Vector2 HearEffectAt(Vector3 position) {
        audio->Play3DSFX(effect, position, 100);
        return Listen();
    }

    std::vector<AudioSource*> Busy() { return audio->Object().GetAllInChildren<AudioSource>(); }

    static constexpr float Silence = 1e-4f;
    Ref<AudioManager> audio;
    Ref<AudioClip> effect, music;
};

TEST_F(Sound, TheSavedVolumesAndSwitchesAreHeard) {
    Start(SoundOutput::Loopback);
    const float full = HearEffect().x;
    ASSERT_GT(full, 0.01f);

    LumoAudioSettings::SetVolumn(SFX, 0.5f);
    EXPECT_NEAR(HearEffect().x / full, 0.5f, 0.02f);
    LumoAudioSettings::SetVolumn(Master, 0.5f);
    EXPECT_NEAR(HearEffect().x / full, 0.25f, 0.02f);

    LumoAudioSettings::Toggle(SFX);
    Start(SoundOutput::Loopback);
    EXPECT_LT(HearEffect().x, Silence);
    EXPECT_EQ(Prefs::GetInt("is_audio_on_SFX", -1), 0);
    EXPECT_EQ(Prefs::GetFloat("audio_volumn_SFX"), 0.5f);

    audio->ChangeBGMusic(music);
    EXPECT_GT(Listen().x, 0.005f);
}

TEST_F(Sound, APlacedEffectComesFromItsSideAndFadesWithDistance) {
    Start(SoundOutput::Loopback);
    const Vector2 plain = HearEffect();
    const Vector2 right = HearEffectAt({10, 0, 0});
    EXPECT_GT(right.y, 2 * right.x);
    EXPECT_NEAR(HearEffectAt({55, 0, 0}).y / right.y, 0.5f, 0.02f);
    EXPECT_LT(HearEffectAt({101, 0, 0}).y, Silence);

    Find("Ears").SetEulerAngles({0, 90, 0});
    const Vector2 left = HearEffectAt({0, 0, 10});
    EXPECT_GT(left.x, 2 * left.y);

    EXPECT_THAT(HearEffect(), IsNear(plain, 0.001f)) << "a reused item must be 2D again";
}

TEST_F(Sound, MusicIsSilentWhilePausedOrUnderAnAdvert) {
    Start(SoundOutput::Loopback);
    audio->ChangeBGMusic(music);
    const auto settled = [this] { return Listen(), Listen().x; };
    EXPECT_GT(settled(), 0.01f);
    engine->SetSuspended(true);
    EXPECT_LT(settled(), Silence);
    engine->SetSuspended(false);
    EXPECT_GT(settled(), 0.01f);
    audio->PauseBGMusic();
    EXPECT_LT(settled(), Silence);
    audio->UnPauseBGMusic();
    EXPECT_GT(settled(), 0.01f);
}

TEST_F(Sound, OneShotsAreRecycledOnRealTimeAndOnlyOnce) {
    Start(SoundOutput::None);
    Time::SetScale(0);
    audio->PlaySFX({effect, nullptr, effect});
    Play(effect->Length() + 0.05f);
    ASSERT_EQ(Busy().size(), 2u);
    EXPECT_FALSE(Busy()[0]->IsPlaying());
    Play(0.1f);
    EXPECT_TRUE(Busy().empty());

    First<AudioItem>().Recyle();
    audio->PlaySFX({effect, effect, effect});
    EXPECT_EQ(Busy().size(), 3u);
    EXPECT_EQ(audio->Object().Children().size(), 3u);
}

TEST_F(Sound, TheSameMusicPlaysOnUnlessOverridden) {
    Start(SoundOutput::None);
    audio->ChangeBGMusic(music);
    Play(2);
    audio->ChangeBGMusic(music);
    const AudioSource& track = *Busy().at(0);
    EXPECT_NEAR(track.PlayTime(), 2, 0.001);

    audio->ChangeBGMusic(music, true);
    EXPECT_EQ(track.PlayTime(), 0);
    audio->ChangeBGMusic(effect);
    Play(2);
    EXPECT_EQ(track.Clip(), effect.Get());
    EXPECT_TRUE(track.IsPlaying());

    First<AudioItem>().PauseSmoothy(10);
    Step(5);
    EXPECT_TRUE(track.IsPlaying());
    Play(1);
    EXPECT_FALSE(track.IsPlaying());
    EXPECT_LE(track.volume, 0.01f);
}

TEST_F(Sound, ALimitedEffectWaitsOutTheIntervalOfTheCallBefore) {
    Start(SoundOutput::None);
    Play(1);
    audio->PlayDelaySFX(music, 2);
    Play(1);
    audio->PlayDelaySFX(music, 0.5f);
    EXPECT_EQ(Busy().size(), 1u);
    audio->PlayDelaySFX(music, 0.5f);
    EXPECT_EQ(Busy().size(), 2u);
}

}  // namespace
