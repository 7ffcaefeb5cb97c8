/*
 * Checks the helpers that spread work over frames or game time, and those that draw from lists at
 * random. The state machine is driven by direct FrameUpdate calls and writes its hooks into a
 * string, while the limiters are polled once per Step. The random draws are checked by totals or
 * by content, not by order, so they hold for any seed that is not a rare outlier.
 */
#include "engine/core/time.h"
#include "framework/core/callers.h"
#include "framework/core/random_pickers.h"
#include "framework/core/state_machine.h"
#include "support/stage.h"

using namespace LumoExtension;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

template <char Name>
struct Noting : BaseState<std::string> {
    // The machine's owner is the test's string itself, so the hooks of all states land in one log
    // in the order they ran.
    void Note(const char* step) { Owner() += fmt::format("{}{} ", Name, step); }
    void OnCreated() override { Note("new"); }
    void Enter() override { Note("in"); }
    void HandleLogic() override { Note("?"); }
    void Exit() override { Note("out"); }
};

using Pacing = Stage;
using Picking = Stage;

}  // namespace

TEST_F(Pacing, AStateIsMadeOnceAndDecidesAfterEachInterval) {
    std::string notes;
    StateMachine<std::string> machine{notes, 15};
    machine.ChangeState<Noting<'A'>>();
    for (int i = 0; i < 15; ++i) machine.FrameUpdate();
    machine.ChangeState<Noting<'B'>>();
    // An interval of 15 means 15 updates without a decision and one on the 16th. A used up 15, so
    // B decides on its 1st and 17th update; the count runs on across the change of state.
    for (int i = 0; i < 17; ++i) machine.FrameUpdate();
    machine.BackToPrevState();
    // A is already current here, yet it is left and entered again. "Anew" still appears once, as
    // the machine keeps the states it made.
    machine.ChangeState<Noting<'A'>>();
    EXPECT_EQ(notes, "Anew Ain Aout Bnew Bin B? B? Bout Ain Aout Ain ");
}

TEST_F(Pacing, LimitersFireOncePerIntervalOfGameTime) {
    DelayCaller fixed{0.49f};
    RandomDelayCaller random{1, 2};
    FrameDelayer frames{2};
    int fixedCalls = 0, framePasses = 0;
    for (int i = 0; i < 600; ++i) {
        // Game time stands still for the second half, so the fixed delay gets ten calls out of 300
        // steps. The frame limiter goes on regardless: 2 skipped frames and 1 pass make 600 / 3 =
        // 200.
        if (i == 300) Time::SetScale(0);
        Step();
        fixedCalls += fixed.Call();
        framePasses += frames.Check();
        if (random.Call()) {
            // A new delay is drawn when a call goes through, so the time left is then somewhere
            // from 1 to 2.
            EXPECT_NEAR(random.GetTimeLeft(), 1.5, 0.5);
        }
    }
    EXPECT_EQ(fixedCalls, 10);
    EXPECT_EQ(framePasses, 200);
}

TEST_F(Picking, EachItemWinsInProportionToItsWeight) {
    WeightRandomer<int> picker;
    EXPECT_EQ(picker.GetRandomItem(), 0);
    const int weights[] = {1, -4, 2, 0, 1};
    for (int i = 0; i < 5; ++i) picker.AddItem(i, weights[i]);
    int wins[5] = {};
    for (int i = 0; i < 8000; ++i) ++wins[picker.GetRandomItem()];
    // Negative and zero weights count as nothing, which leaves a total of 4 and 2000 expected wins
    // per unit of weight. A tolerance of 0 means such items may not win even once; 150 is more
    // than three standard deviations for the others.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(wins[i], std::max(weights[i], 0) * 2000, weights[i] > 0 ? 150 : 0) << i;
}

TEST_F(Picking, DrawsWithoutRepetitionUseUpTheListFirst) {
    const std::vector list{1, 2, 3};
    UniquePopList bag{list};
    for (int cycle = 0; cycle < 3; ++cycle)
        EXPECT_THAT((std::vector{bag.Pop(), bag.Pop(), bag.Pop()}), UnorderedElementsAre(1, 2, 3));
    // Without repetition a request for 5 out of 3 yields just 3. With it, the list is still used
    // up before an item comes again, so 6 draws hold each item twice.
    EXPECT_THAT(ListExtension::RandomElements(list, 5, false), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(ListExtension::RandomElements(list, 6, true), UnorderedElementsAre(1, 1, 2, 2, 3, 3));
}

TEST_F(Picking, ListOperationsClampOrGiveTheDefault) {
    using namespace ListExtension;
    std::vector<int> empty, list{4, 5, 6};
    EXPECT_THAT((std::vector{FirstElement(empty), LastElement(empty), RandomElement(empty), PopLastElement(empty),
                             PopRandomElement(empty), Remove(list, [](int n) { return n > 9; })}),
                testing::Each(0));
    // Braced initialisers run from left to right, so both clamped reads see the full list before
    // the pop takes the 4 away.
    EXPECT_THAT((std::vector{GetElementClamp(list, -5), GetElementClamp(list, 9), PopFirstElement(list)}),
                ElementsAre(4, 6, 4));
    EXPECT_THAT(ReverseList(list), ElementsAre(6, 5));
}
