/*
 * Checks small independent helpers for time texts, padding, angles, sizes, sorting of children,
 * pivots and line points. The pure functions run as plain tests with literal values; those that
 * work on scene objects load a short YAML scene through Stage first.
 */
#include "engine/ui/rect_transform.h"
#include "framework/core/canvas_ui_extension.h"
#include "framework/core/date_time_extension.h"
#include "framework/core/line_renderer_extension.h"
#include "framework/core/number_extension.h"
#include "framework/core/objects_sort.h"
#include "framework/core/string_extension.h"
#include "support/stage.h"

namespace {

using namespace LumoExtension;

TEST(TimeTexts, AreFilledToTwoDigitsAndNeverCut) {
    // The fraction of a second is dropped: 3725 s is 62 * 60 + 5. Minutes run past 59 because this
    // form has no hours.
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(3725.9f), "62:05");
    // The minus sign counts as one of the two characters, so no zero is added.
    EXPECT_EQ(DateTimeExtension::GetMinuteFormat(-5), "00:-5");
    EXPECT_EQ(DateTimeExtension::GetHourFormat(3725), "01:02:05");
    EXPECT_EQ(DateTimeExtension::GetHourFormat(360000), "100:00:00");
    // Length is counted in characters, not bytes, so "é" is 1 long and 2 short of 3. The fill is
    // then added whole, once per missing character, and the result may be longer than asked.
    EXPECT_EQ(StringExtension::FillBefore("é", "ab", 3), "ababé");
    EXPECT_EQ(StringExtension::FillAfter("long", "-", 3), "long");
}

TEST(Numbers, AnglesCompareTheShortWayAndSizesRoundUp) {
    // From 350 to 10 is +20 the short way, not -340. An exact half turn has no shorter way and
    // follows the sign of the difference.
    for (auto [from, to, way] : {std::tuple{350, 10, 1}, {10, 350, -1}, {30, 30, 0}, {0, 180, 1}, {0, -180, -1}}) {
        EXPECT_EQ(NumberExtension::CompareAngle(from, to), way) << from << " to " << to;
    }
    EXPECT_EQ(NumberExtension::GetMbSize(1048576), 1);
    EXPECT_EQ(NumberExtension::GetMbSize(1048577), 2);
}

TEST_F(Stage, ChildrenAreSortedAroundTheirAnchor) {
    // Three children 2 apart span 4, so the first one sits at 0, -2 or -4 depending on which child
    // stays on the anchor. The 7s show that sorting by y leaves x and z alone.
    for (auto [mode, first] : {std::pair{"First", 0}, {"Middle", -2}, {"Last", -4}}) {
        Load(
            fmt::format("- {{name: {0}, ObjectsSort: {{sortMode: {0}, sortByY: true, distanceBetweenY: 2}}, "
                        "children: [{{repeat: 3, at: 7}}]}}",
                        mode));
        Get<ObjectsSort>(mode).Sort();
        EXPECT_EQ(Find(mode).Children()[0]->LocalPosition(), Vector3(7, first, 7));
        EXPECT_EQ(Find(mode).Children()[2]->LocalPosition(), Vector3(7, first + 4, 7));
    }
}

TEST_F(Stage, ANewPivotLeavesARectangleWhereItWas) {
    Load("- {use: Kit/UI/Canvas, children: [{name: Box, RectTransform: {anchor: StretchTop, size: 50, inset: 20}}]}");
    auto& box = Get<RectTransform>("Box");
    const Rect before = box.ScreenRect();
    // The pivot moves to a corner, so the anchored position has to be adjusted with it for the
    // screen rectangle to stay equal.
    CanvasUIExtension::SetPivot(&box, {0, 0});
    EXPECT_EQ(box.ScreenRect(), before);
}

TEST_F(Stage, ALinesPointsAreACopyOfItsPositions) {
    Load("- {name: Line, LineRenderer: {positions: [[0, 0, 0], [1, 2, 3]]}}");
    const auto& line = Get<LineRenderer>("Line");
    std::vector<Vector3> points = LumoExtension::LineRendererExtension::ListPosition(line);
    EXPECT_EQ(points, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
    // Clearing the returned vector must not reach the renderer, which still reports both points.
    points.clear();
    EXPECT_EQ(LumoExtension::LineRendererExtension::GetPoints(line).size(), 2u);
}

}  // namespace
