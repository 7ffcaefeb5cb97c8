#include "framework/animation/looping_anim.h"

#include "engine/core/time.h"
#include "engine/render/flat_renderers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/animation/spring_animation.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension::Animation;
using LoopingAnims = Stage;

TEST_F(LoopingAnims, AYoyoFollowsItsPivotDirectionAndTimes) {
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"YoYoAnimation: {distance: 2, ease: Linear}", {1, 2, 1, 0, 1}},
        {"YoYoAnimation: {distance: 2, ease: Linear, pivot: Center, timeDelay: 1}", {-1, -1, 0, 1, 0}},
        {"YoYoAnimation: {distance: 3, ease: Linear, pivot: Negative, restart: true, timeDo1: 0.75}", {-1, -2}},
        {"YoYoAnimation: {distance: 2, ease: Linear, reverse: true, timeDo2: 2}", {1, 0, 0.5f, 1}},
        {"ComplexYoyoAnimation: {distance: 2, ease: Linear, reverse: true, timeDo2: 2, useStay: true, timeStay2: 1}",
         {1.5f, 1, 0.5f, 0, 0, 0, 1}},
    };
    framesPerSecond = 200;
    for (const auto& [animation, heights] : cases) {
        Relaunch();
        Load("- {name: Buoy, " + animation + "}");
        for (const float height : heights) {
            Play(0.5f);
            EXPECT_NEAR(Find("Buoy").Position().y, height, 0.08) << animation;
        }
    }
}

TEST_F(LoopingAnims, APauseStopsOnlyThoseOnTheGameClockAndStopPutsThemBack) {
    Time::SetScale(0);
    Load(R"(
- {name: Spin, SpinningAnim: {spinY: true, reverseY: true, timeDo: 2}}
- {name: Held, SpinningAnim: {spinY: true, alwayUpdate: false}}
- {name: Waiting, SpinningAnim: {spinY: true, autoPlay: false}}
- {name: Swing, ClockWiseAnimation: {}}
- {name: Pulse, ScaleAnim: {}}
- {name: Shake, ShakingAnim: {timeDo: 1, strength: 1}}
- {name: Strip, RectTransform: {size: [10, 100]}, BGLoop: {timeMove: 2}})");
    Play(2.5f);
    EXPECT_NEAR(Find("Spin").EulerAngles().y, 270, 4);
    EXPECT_EQ(Find("Held").EulerAngles().y, 0);
    EXPECT_EQ(Find("Waiting").EulerAngles().y, 0);
    EXPECT_NEAR(Find("Swing").EulerAngles().z, 15, 0.5);
    EXPECT_NEAR(Find("Pulse").LocalScale().x, 0.9, 0.01);
    EXPECT_EQ(Find("Shake").Position(), Vector3{});
    EXPECT_NEAR(Get<RectTransform>("Strip").AnchoredPosition().y, -25, 2);

    Time::SetScale(1);
    Play(0.25f);
    for (const std::string name : {"Spin", "Swing", "Pulse", "Shake"}) {
        EXPECT_NE(Find(name).WorldMatrix(), Matrix{1}) << name;
        Get<LoopingAnim>(name).Stop();
        Step(2);
        EXPECT_EQ(Find(name).WorldMatrix(), Matrix{1}) << name;
    }
}

TEST_F(LoopingAnims, OneStopEndsAnAnimationThatWasPlayedTwice) {
    Load(R"(
- {name: Spin, SpinningAnim: {spinY: true}}
- {name: Swing, ClockWiseAnimation: {}}
- {name: Pulse, ScaleAnim: {}}
- {name: Shake, ShakingAnim: {timeDo: 1, strength: 1}})");
    Play(0.3f);
    for (const std::string name : {"Spin", "Swing", "Pulse", "Shake"}) {
        const int running = Tweens::Count();
        Get<LoopingAnim>(name).Play();
        Play(0.3f);
        EXPECT_EQ(Tweens::Count(), running) << name;
        Get<LoopingAnim>(name).Stop();
        Play(0.3f);
        EXPECT_EQ(Find(name).WorldMatrix(), Matrix{1}) << name;
    }
}

TEST_F(LoopingAnims, ColoursFadesPatternsAndDotsGoRound) {
    Load(R"(
- {name: Tint, SpriteRenderer: {}, ColoringAnim: {timeDo: 1, colors: [red, blue]}}
- {name: Fade, SpriteRenderer: {}, FadingSpriteRenderer: {mainSR: .}}
- {name: Belt, MeshRenderer: {}, MaterialOffsetAnim: {deltaSpeed: [2, 0]}}
- {name: Dots, RectTransform: {}, Text: {}, LoadingTextAnim: {time: 0.4, loop: 2}})");
    Play(1);
    EXPECT_NEAR(Get<SpriteRenderer>("Tint").GetColor().b, 0, 0.05);
    EXPECT_NEAR(Get<SpriteRenderer>("Fade").GetColor().a, 1, 0.01);
    EXPECT_EQ(Get<Text>("Dots").GetText(), "Loading..");
    Play(1.5f);
    EXPECT_NEAR(Get<SpriteRenderer>("Tint").GetColor().b, 0.5, 0.1);
    EXPECT_EQ(Get<SpriteRenderer>("Fade").GetColor().a, 0.5);
    EXPECT_NEAR(Get<Renderer>("Belt").GetMaterial().MainTextureOffset().x, 5, 0.1);
    EXPECT_EQ(Get<Text>("Dots").GetText(), "Loading");
}

TEST_F(LoopingAnims, ASpringThatIsPlayedAgainStillFinishesForBothCallers) {
    Load("- {name: Icon, SpringAnimation: {}}");
    std::string finished;
    First<SpringAnimation>().Play([&] { finished += "first "; });
    Step(2);
    First<SpringAnimation>().Play([&] { finished += "second"; });
    Play(0.5f);
    EXPECT_EQ(finished, "first second");
    EXPECT_EQ(Find("Icon").LocalScale(), Vector3{1});
}

}  // namespace
