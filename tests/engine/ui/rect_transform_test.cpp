#include "engine/ui/rect_transform.h"

#include "engine/tween/tweens.h"
#include "support/stage.h"

namespace {

class Rectangles : public Stage {
protected:
    void ExpectOnScreen(const std::string& name, Vector2 corner, Vector2 size) {
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        EXPECT_THAT(rect.position, IsNear(corner, 0.01f)) << name;
        EXPECT_THAT(rect.size, IsNear(size, 0.01f)) << name;
    }
};

TEST_F(Rectangles, KeepToTheirAnchorsAsTheScreenChanges) {
    Load(R"(
- use: Kit/UI/Canvas
  children:
    - {name: Corner, active: false, RectTransform: {anchor: TopRight, position: [-20, -20], size: 100}}
    - name: Plain
      children: [{name: Bar, RectTransform: {anchor: StretchBottom, size: 50, inset: [10, 0, 30, 0]}}]
)");
    EXPECT_EQ(Find("Corner").Position(), Vector3(1260, 700, 0));
    ExpectOnScreen("Bar", {10, 0}, {1240, 50});

    for (const glm::ivec2& screen : {glm::ivec2{0, 0}, glm::ivec2{3000, 1440}}) {
        device.screen = screen;
        Step();
    }
    ExpectOnScreen("Corner", {2760, 1200}, {200, 200});
    ExpectOnScreen("Bar", {20, 0}, {2920, 100});
}

TEST_F(Rectangles, FollowWhatIsDoneToTheirObjects) {
    Load(R"(
- use: Kit/UI/Canvas
  children:
    - {name: Box, RectTransform: {size: 200}}
    - {name: Icon, RectTransform: {anchor: BottomLeft, size: 10}}
)");
    auto& icon = Get<RectTransform>("Icon");
    Tweens::Move(this, icon.Object(), {600, 300, 0}, 0.1f);
    Play(0.2f);
    EXPECT_EQ(icon.AnchoredPosition(), Vector2(600, 300));

    icon.Object().SetParent(&Find("Box"));
    EXPECT_EQ(icon.AnchoredPosition(), Vector2(60, 40));

    icon.Object().SetPosition({610, 300, 0});
    Get<RectTransform>("Box").SetSize({400, 200});
    ExpectOnScreen("Icon", {510, 300}, {10, 10});
}

TEST_F(Rectangles, LayoutsNestFitTheirContentAndCloseGaps) {
    Load(R"(
- use: Kit/UI/Canvas
  children:
    - name: Column
      RectTransform: {anchor: BottomLeft}
      ColumnLayout: {spacing: 10, padding: 5, alignment: TopLeft, fitWidth: true, fitHeight: true}
      children:
        - name: Row
          RectTransform: {size: 40}
          RowLayout: {spacing: 4, fitWidth: true}
          children: [{repeat: 3, name: "A${i}", RectTransform: {size: [50, 20]}}]
        - name: Grid
          RectTransform: {}
          GridLayout: {cellSize: 40, spacing: 10, alignment: TopLeft, fitHeight: true}
          children: [{repeat: 3, name: "B${i}", RectTransform: {anchor: Stretch}}]
)");
    Step();
    ExpectOnScreen("Column", {0, 0}, {168, 150});
    ExpectOnScreen("A2", {113, 115}, {50, 20});
    ExpectOnScreen("B2", {5, 5}, {40, 40});

    Find("A0").SetActive(false);
    Find("B2").SetSiblingIndex(1);
    Step();
    ExpectOnScreen("Column", {0, 0}, {114, 150});
    ExpectOnScreen("A2", {59, 115}, {50, 20});
    ExpectOnScreen("B2", {55, 55}, {40, 40});
}

}  // namespace
