#include "framework/animation/gui_anim.h"

#include "support/stage.h"

namespace {

using namespace LumoExtension::Animation;

TEST_F(Stage, AGUIAnimReportsWhenTheLastAnimationItWaitsForEnds) {
    Load(R"(
- CanvasGroup: {}
  GUIAnim: {}
  GraphicFade: {delayPlay: 5, visibleConfigs: {Alpha: 1, TimeDo: 0.2}}
  children:
    - RectTransform: {}
      GraphicMove: {delayPlay: 0.5, visibleConfigs: {AnchorPosition: [10, 0]}, hiddenConfigs: {AnchorPosition: [-90, 0]}}
    - {name: Slow, GraphicScale: {mustWait: false, visibleConfigs: {Scale: 1, TimeDo: 5}}}
    - {name: Apart, GraphicScale: {ControlByGUIAnim: false}}
)");
    int reports = 0;
    First<GUIAnim>().PlayAnim(GraphicState::Visible, [&] { ++reports; });
    Play(0.4f);
    EXPECT_EQ(First<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(First<RectTransform>().AnchoredPosition().x, -90);
    Play(0.5f);
    EXPECT_EQ(reports, 0);
    Play(0.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(First<RectTransform>().AnchoredPosition().x, 10);
    EXPECT_LT(Find("Slow").LocalScale().x, 0.5f);
    EXPECT_EQ(Find("Apart").LocalScale().x, 1);
    Play(5);
    EXPECT_EQ(reports, 1);
}

}  // namespace
