/*
 * Plays tweens on one box for set stretches of time and compares its pose with values worked out
 * by hand. Most tests set a linear ease, so that half the time means half the way. The shared
 * counter shows how often completions and other callbacks ran, and the handles and Tweens::Count()
 * show whether a tween has ended.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/stage.h"

class Tweening : public Stage {
protected:
    SceneObject& box = Scene::Create("Box");
    int completions = 0;
    const Callback count = [this] { ++completions; };
};

TEST_F(Tweening, EasesOutOnTheGameClockAndGoesOnWhileInactive) {
    box.SetActive(false);
    Tweens::Move(this, box, {4, 0, 0}, 1).OnComplete(count);
    Play(0.5f);
    // The default ease is three quarters through at half time: 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4
    // = 3.
    EXPECT_NEAR(box.Position().x, 3, 1e-3);

    Time::SetScale(0);
    Tweens::DelayedCall(this, 0.5f, count);
    Tweens::Scale(this, box, Vector3{2}, 0).OnComplete(count);
    Play(1);
    EXPECT_NEAR(box.Position().x, 3, 1e-3);
    EXPECT_EQ(completions, 2) << "a delayed call runs on real time, and a tween of no length on any update";

    Time::SetScale(1);
    Play(0.5f);
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweening, EveryMotionIsWhereItShouldBeHalfwayAndAtItsEnd) {
    const struct {
        const char* name;
        // A function rather than a tween, because the motion must start after the box is back at
        // the origin.
        std::function<Tween()> start;
        Vector3 halfway, end;
    } cases[] = {
        {"path",
         [&] {
             // The way is 1 up and 3 across, 4 in all, so halfway is 2 along it: 1 up and 1
             // across.
             return Tweens::Path(this, box, {{0, 1, 0}, {3, 1, 0}}, 1);
         },
         {1, 1, 0},
         {3, 1, 0}},
        {"jump",
         [&] {
             return Tweens::Jump(this, box, {2, 0, 0}, 3, 1, 1);
         },
         {1, 3, 0},
         {2, 0, 0}},
        {"speed",
         [&] {
             // With SetSpeedBased the last number is units per second, so 5 units at 5 take one
             // second.
             return Tweens::LocalMove(this, box, {0, 0, 5}, 5).SetSpeedBased();
         },
         {0, 0, 2.5},
         {0, 0, 5}},
        {"yoyo",
         [&] {
             // Two loops of half a second, there and back, so the far point comes at half time and
             // the origin at the end.
             return Tweens::Move(this, box, {1, 0, 0}, 0.5f).SetLoops(2, LoopType::Yoyo);
         },
         {1, 0, 0},
         {}},
    };
    for (const auto& [name, start, halfway, end] : cases) {
        SCOPED_TRACE(name);
        box.SetPosition({});
        const Tween tween = start().SetEase(Ease::Linear);
        Play(0.5f);
        EXPECT_THAT(box.Position(), IsNear(halfway, 1e-3f));
        Play(0.5f);
        EXPECT_THAT(box.Position(), IsNear(end, 1e-5f));
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweening, RotationModesTakeTheirOwnWays) {
    // From 10 to 330 the shortest way is 40 degrees back, with -10, read as 350, in the middle.
    // Adding 330 instead passes 10 + 165 = 175.
    for (const auto& [mode, halfway] : {std::pair{RotateMode::Shortest, 350.0f}, {RotateMode::LocalAxisAdd, 175.0f}}) {
        box.SetEulerAngles({0, 10, 0});
        const Tween turn = Tweens::LocalRotate(this, box, {0, 330, 0}, 1, mode).SetEase(Ease::Linear);
        Play(0.5f);
        EXPECT_NEAR(box.EulerAngles().y, halfway, 0.01) << EnumName(mode);
        // Only half done, this turn would go on working against the one of the next round.
        turn.Kill();
    }
}

TEST_F(Tweening, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    box.SetPosition({1, 2, 3});
    const Tween shake = Tweens::ShakePosition(this, box, 1, {.strength = 0.3f, .vibrato = 20});
    float farthest = 0;
    for (; shake.IsActive(); Step()) farthest = std::max(farthest, glm::distance(box.Position(), {1, 2, 3}));
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.2f), testing::Le(0.301f)));
    EXPECT_EQ(box.Position(), Vector3(1, 2, 3));
}

TEST_F(Tweening, ALoopingSequencePlaysItsPartsInTurnAndCallsBackOncePerLoop) {
    Tweens::NewSequence(this)
        .Append(Tweens::Move(this, box, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(this, box, Vector3{3}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(count)
        .Append(Tweens::Move(this, box, {2, 4, 0}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetId("loop");
    // One loop lasts a second: x and scale in the first half, then the callback, then y. At 0.75
    // the move in y is half done.
    Play(0.75f);
    EXPECT_THAT(box.Position(), IsNear(Vector3(2, 2, 0), 1e-3f));
    Play(0.5f);
    EXPECT_THAT(box.Position(), IsNear(Vector3(1, 0, 0), 1e-3f));
    EXPECT_THAT(box.LocalScale(), IsNear(Vector3(2), 1e-3f));
    Play(1.5f);
    // By 2.75 seconds the callback has come up at 0.5, 1.5 and 2.5. The parts belong to the
    // sequence, so the count of tweens is one.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Tweens::Count(), 1);

    Tweens::Kill("loop");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, KillingSkipsTheCompletionAndCompletingRunsItOnce) {
    Tweens::Move(this, box, {9, 9, 9}, 1).OnComplete(count).Kill();
    const Tween tween = Tweens::Move(this, box, {1, 0, 0}, 1).OnComplete(count);
    tween.Complete();
    tween.Complete();
    Play(2);
    EXPECT_EQ(box.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, TypingCutsNoCharacterOrTag) {
    // Four characters show, with é as one despite its two bytes, and tags do not count. Half is
    // two of them, which stops short of the tag.
    EXPECT_EQ(Tweens::TypedPart("aé<color=#F00>bc</color>", 0.5f), "aé");
    EXPECT_EQ(Tweens::TypedPart("aé<color=#F00>bc</color>", 0.75f), "aé<color=#F00>b");
}
