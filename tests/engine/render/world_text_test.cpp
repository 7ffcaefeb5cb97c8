#include "engine/render/flat_renderers.h"
#include "picture.h"

namespace {

class Labels : public Picture {
protected:
    /// Rows of the screen where the few columns round the label's middle show mostly red.
    std::vector<int> RedRows(const SceneObject& label) {
        const GlSurface::Picture shot = Shot();
        const int middle = static_cast<int>(Camera::Main()->WorldToScreenPoint(label.Position()).x);
        std::vector<int> rows;
        for (int y = 0; y < device.screen.y; ++y) {
            for (int x = middle - 3; x <= middle + 3; ++x) {
                // Thin strokes far off are blended with the sky and the fog.
                if (const Vector3 seen = Rgb(shot.At(x, y)); seen.r > 0.6f && seen.g < 0.5f) {
                    rows.push_back(y);
                    // One red pixel is enough: without the break a row would be listed up to seven
                    // times, and the list's size would no longer be a height.
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(Labels, ABoundOnTheirShareOfTheScreenShrinksOnlyThoseSeenClose) {
    Load(R"(
- {name: Bound, WorldText: {text: I, fontSize: 2, color: red, outline: 0, billboard: true, maxScreenShare: 0.1}}
- {name: Free, WorldText: {text: I, fontSize: 2, color: red, outline: 0, billboard: true}}
)");
    const float most = 0.1f * device.screen.y;
    // Pixels that one world unit covers at depth 1, so a font size of 2 is 2 * focal / depth
    // pixels tall.
    const float focal = device.screen.y / (2 * std::tan(glm::radians(Camera::Main()->FieldOfView() / 2)));
    for (const float depth : {5.0f, 20.0f}) {
        SCOPED_TRACE(depth);
        Find("Bound").SetPosition({-1.5f, 0, depth});
        Find("Free").SetPosition({1.5f, 0, depth});
        const std::vector<int> bound = RedRows(Find("Bound")), free = RedRows(Find("Free"));
        ASSERT_FALSE(bound.empty());
        const Rect shown = *Get<WorldText>("Bound").ScreenRect(*Camera::Main());
        EXPECT_NEAR(shown.size.y, std::min(most, 2 * focal / depth) * Font::LineHeight, 1);
        EXPECT_GE(bound.front(), shown.position.y - 1);
        EXPECT_LE(bound.back(), shown.Max().y + 1);
        if (depth < 10) {
            EXPECT_LT(bound.size(), most);
            EXPECT_GT(free.size(), 2 * most);
        } else {
            // From afar the bound is slack, so both labels must come out equally tall.
            EXPECT_NEAR(bound.size(), free.size(), 1);
        }
    }
}

}  // namespace
