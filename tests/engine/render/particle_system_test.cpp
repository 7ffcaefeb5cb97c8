/*
 * Checks particle systems by letting game time run and counting what is in the air, with one look
 * at the screen to see where a particle stays.
 */
#include "engine/render/particle_system.h"

#include "picture.h"

namespace {

using Particles = Picture;

TEST_F(Particles, PlayAndStopReachTheChildrenAndLeaveTheAirborneToDie) {
    Load(R"(
- name: Blast
  ParticleSystem: {playOnEnable: false, burst: 12, lifetime: 0.5}
  children: [{name: Smoke, ParticleSystem: {playOnEnable: false, rate: 20, lifetime: 1}}]
)");
    auto &blast = Get<ParticleSystem>("Blast"), &smoke = Get<ParticleSystem>("Smoke");
    Step();
    EXPECT_FALSE(blast.IsPlaying());

    blast.Play();
    Step();
    EXPECT_EQ(blast.ParticleCount(), 12);
    Play(2);
    EXPECT_FALSE(blast.IsPlaying());
    // Twenty a second that live for one second level off at 20.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);

    // The parent has finished by itself, yet stopping it must still reach the child.
    blast.Stop();
    Play(0.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    Play(0.6f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(Particles, AStreamEndsWithItsDurationAndRestsFarFromTheCamera) {
    Load(R"(
- {name: Short, ParticleSystem: {rate: 10, duration: 1, lifetime: 9}}
- {name: Far, at: [0, 0, 300], ParticleSystem: {rate: 10}}
)");
    Play(3);
    // Ten a second for one second; without the duration there would be about 30 by now.
    EXPECT_NEAR(Get<ParticleSystem>("Short").ParticleCount(), 10, 1);
    EXPECT_EQ(Get<ParticleSystem>("Far").ParticleCount(), 0);
    Find("Eye").SetPosition({0, 0, 290});
    Play(0.5f);
    EXPECT_GT(Get<ParticleSystem>("Far").ParticleCount(), 0);
}

TEST_F(Particles, BurstWhereTheEffectIsPutAndThenStayBehind) {
    Load("- {name: Puff, ParticleSystem: {burst: 1, speed: 0, size: 1, lifetime: 9, colors: [red]}}");
    Find("Puff").SetPosition(Ahead);
    // The burst comes with this step, so it starts from the new place.
    Step();
    Find("Puff").SetPosition({3, 0, 5});
    Step();
    EXPECT_THAT(SeenAt(Ahead), IsNear(Red, 0.02f));
}

}  // namespace
