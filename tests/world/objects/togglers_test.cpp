/*
 * Opens and closes togglers singly and in a group, and counts the finish callbacks. SetUp loads
 * the objects, and the tests play to just before and just after an expected end.
 */
#include "world/objects/togglers/togglers.h"

#include "support/stage.h"

namespace {

class Togglers : public Stage {
protected:
    void SetUp() override {
        Load(R"(
- {name: Slide, TransformToggler_VKT: {main: ., timeOpen: 2, setSpeedBase: true, openConfig: {Position: [2, 0, 0], Scale: 3}}}
- {name: Cover, ActiveToggler_VKT: {reverse: true}}
- {name: Lamp, GroupToggler_VKT: {onGroup: Lit, offGroup: Dark}, children: [{name: Lit}, {name: Dark}]}
- {name: Wheel, SpinningAnim: {autoPlay: false, spinY: true, timeDo: 4}, AnimationToggler_VKT: {anim: .}}
- {name: All, TogglerGroup_VKT: {toggles: [Slide, Cover, Lamp, Wheel]}}
- {name: Empty, TogglerGroup_VKT: {}})");
    }

    int finishes = 0;
    Callback count = [this] { ++finishes; };
};

TEST_F(Togglers, AGroupFinishesOnceWithItsSlowestMember) {
    // An empty group does not call back: the count is still 0 after 0.9 seconds.
    Get<TogglerGroup_VKT>("Empty").Open(count);
    Get<TogglerGroup_VKT>("All").Open(count);
    EXPECT_FALSE(Find("Cover").ActiveSelf());
    EXPECT_TRUE(Find("Lit").ActiveSelf());
    EXPECT_FALSE(Find("Dark").ActiveSelf());
    Play(0.9f);
    EXPECT_EQ(finishes, 0);
    Play(0.2f);
    EXPECT_EQ(finishes, 1);
    // The move covers 2 units at speed 2 and ends at 1 second. The scale takes 2 as a duration: 1
    // + 2 * 1.1 / 2 = 2.1. The wheel turns 360 * 1.1 / 4 = 99 degrees.
    EXPECT_NEAR(Find("Slide").LocalScale().x, 2.1, 0.05) << "only the move goes by speed";
    EXPECT_NEAR(Find("Wheel").EulerAngles().y, 99, 2);

    Get<TogglerGroup_VKT>("All").SetState(false);
    Play(2);
    EXPECT_EQ(Find("Slide").LocalScale(), Vector3{1});
    EXPECT_EQ(Find("Wheel").EulerAngles().y, 0);
    EXPECT_TRUE(Find("Cover").ActiveSelf());
}

TEST_F(Togglers, ClosingHalfWayTurnsBackAndTheOpeningNeverFinishes) {
    Toggler_VKT& slide = Get<Toggler_VKT>("Slide");
    slide.Open(count);
    Play(0.5f);
    slide.Close();
    Play(0.25f);
    // At speed 2, 0.5 seconds lead to x = 1, and 0.25 seconds back to 0.5.
    EXPECT_NEAR(Find("Slide").Position().x, 0.5, 0.05);
    Play(2);
    EXPECT_EQ(finishes, 0);
}

}  // namespace
