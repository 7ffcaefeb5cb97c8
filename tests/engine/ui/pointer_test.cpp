#include "engine/ui/pointer.h"

#include <numeric>

#include "engine/ui/canvas.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "framework/gui/button_scale.h"
#include "support/stage.h"

namespace {

using enum TouchEvent::Kind;
using LumoExtension::GUI::ButtonScale;

class Touches : public Stage {
protected:
    Touches() {
        Load(R"(
- use: Kit/UI/Canvas
  CanvasGroup: {}
  children:
    - {use: Kit/UI/Button, name: A, position: [-400, 0]}
    - {use: Kit/UI/Button, name: B}
    - {use: Kit/UI/Slider, anchor: BottomLeft, width: 264, value: 0}
    - use: Kit/UI/ScrollView
      anchor: Right
      size: 300
      override:
        Content:
          ColumnLayout: {fitHeight: true}
          children: [{repeat: 10, use: Kit/UI/Button, name: "Row${i}", size: [300, 100]}]
)");
        for (Button* button : Scene::FindAll<Button>()) {
            button->OnClick.Subscribe(this, [this, button] { clicks += button->Object().Name(); });
        }
        Step();
    }

    const Vector2 a{240, 360}, b{640, 360}, list{1130, 360};
    std::string clicks;
};

TEST_F(Touches, EachFingerStaysWithWhatItPressed) {
    Finger(Down, a, 1);
    Finger(Down, b, 2);
    Finger(Down, {82, 40}, 3);
    EXPECT_FLOAT_EQ(First<Slider>().GetValue(), 0.25f);

    Finger(Move, b, 3);
    Finger(Move, b, 1);
    EXPECT_EQ(First<Slider>().GetValue(), 1);
    EXPECT_TRUE(Get<ButtonScale>("A").IsPressed());
    EXPECT_TRUE(Pointers::IsOverCanvas(1));

    for (int finger : {1, 3, 2}) Finger(Up, b, finger);
    EXPECT_EQ(clicks, "B");
    EXPECT_FALSE(Get<ButtonScale>("A").IsPressed());
}

TEST_F(Touches, BrokenOffClickNothingAndLeaveNothingPressed) {
    Finger(Up, a);
    Finger(Down, a);
    engine->SetWindowFocus(false);
    Step();
    EXPECT_FALSE(Get<ButtonScale>("A").IsPressed());
    engine->SetWindowFocus(true);
    Finger(Up, a);

    Finger(Down, b);
    Find("B").Destroy();
    Step();
    Finger(Up, b);
    EXPECT_EQ(clicks, "");
}

TEST_F(Touches, GoToWhatIsInFrontUnlessItIsLockedOrMasked) {
    Load("- {use: Kit/UI/Canvas, name: Cover, TouchArea: {}, CanvasGroup: {alpha: 0}}");
    Tap("A");
    Get<Canvas>("Cover").SetSortOrder(-1);
    Tap("B");
    Get<Canvas>("Cover").SetSortOrder(1);
    Get<CanvasGroup>("Cover").SetBlocksRaycasts(false);
    Tap("Row2");
    Tap("Row3");
    Get<CanvasGroup>("Canvas").SetInteractable(false);
    Tap("A");
    EXPECT_EQ(clicks, "BRow2");
}

TEST_F(Touches, ReachTheCanvasWhileTheGameIsSuspended) {
    engine->SetSuspended(true);
    Step();
    Tap("A");
    EXPECT_EQ(clicks, "A");
}

TEST_F(Touches, DragAListWhichCoastsAndSpringsBack) {
    const RectTransform& content = First<ScrollRect>().Content();
    Finger(Down, list);
    Finger(Up, list + Vector2(0, 5));
    EXPECT_EQ(clicks, "Row1") << "a wobble is still a tap";

    Finger(Down, list);
    for (int i = 1; i <= 6; ++i) Finger(Move, list + Vector2(0, 15 * i));
    Finger(Up, list + Vector2(0, 90));
    EXPECT_EQ(clicks, "Row1");
    EXPECT_FALSE(Get<ButtonScale>("Row1").IsPressed());
    Play(3);
    EXPECT_GT(content.AnchoredPosition().y, 250);
    EXPECT_EQ(First<ScrollRect>().Velocity(), Vector2());

    Input::QueueWheel({{0, -50}, list});
    Step();
    EXPECT_NEAR(content.AnchoredPosition().y, 700, 0.01f);

    Finger(Down, list);
    Finger(Move, list + Vector2(0, 20));
    Finger(Move, list + Vector2(0, 220));
    EXPECT_THAT(content.AnchoredPosition().y, testing::AllOf(testing::Gt(730), testing::Lt(800)));
    Finger(Up, list + Vector2(0, 220));
    Play(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 700, 0.01f);
}

struct NumberRow : RecyclingRow<int> {
    void UpdateScrollObject(const int& item, int index) override {
        RecyclingRow::UpdateScrollObject(item, index);
        Object().SetName(std::to_string(item));
    }
};

TEST_F(Stage, ARecyclingListHoldsOnlyTheRowsInView) {
    classes.Add<NumberRow>();
    WriteContent("Row.yaml", "{RectTransform: {size: [200, 95]}, NumberRow: {}}");
    Load("- {use: Kit/UI/Canvas, children: [{use: Kit/UI/ScrollView}]}");
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    RecyclingList<int> list;
    list.spacing = 5;
    list.Initiate(First<ScrollRect>(), numbers, 500, Resources::LoadTemplate<NumberRow>("Row"), true);
    EXPECT_EQ(Find("500").Position().y, 720);

    Input::QueueWheel({{0, -1000}, {640, 360}});
    Step();
    EXPECT_EQ(Find("999").Position().y, 95);
    EXPECT_EQ(Find("992").Position().y, 795);
    EXPECT_EQ(Scene::FindAll<NumberRow>(true).size(), 9);
}

}  // namespace
