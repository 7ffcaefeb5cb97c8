/*
 * Walks through the game's content and checks the waveform of each audio clip found for length,
 * loudness and clean ends.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/survey.h"
#include "support/stage.h"

namespace {

using Clips = Stage;

TEST_F(Clips, NoneOfTheGamesClipsIsSilentClipsOrClicks) {
    int heard = 0;
    ContentSurvey survey;
    survey.onObjects = [](const std::string&, std::span<const SceneObject* const>) {};
    survey.onAsset = [&heard](const Asset& asset) {
        const auto* clip = dynamic_cast<const AudioClip*>(&asset);
        if (!clip) return;
        ++heard;
        SCOPED_TRACE(clip->Path());
        const auto [rate, samples] = clip->ReadWave();
        // A failed assertion leaves only this callback, so the survey goes on to the next asset.
        ASSERT_NEAR(static_cast<double>(samples.size()), clip->Length() * rate, 1);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing to either side: -12000 and 9000 give 12000.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(31000)));
        // A one-shot starts and ends at rest; a loop ends where it starts.
        const int click = 300;
        EXPECT_LT(std::abs(samples.front() - samples.back()), click);
        if (!clip->Path().starts_with("Sounds/Music")) {
            EXPECT_LT(std::abs(samples.front()), click);
        }
    };
    survey.Run();
    // Without this, a survey that found no clips would pass.
    EXPECT_GT(heard, 0);
}

}  // namespace
