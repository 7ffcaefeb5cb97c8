/*
 * Draws small canvases and reads single pixels back to see what the painter put there: fills,
 * masks, sprites drawn in parts, hidden areas, camera views and text. The fixture keeps the screen
 * at 200 by 200 with a design unit to a pixel, so sizes in the scene text can be compared directly
 * with pixel positions. Other tests look at draw calls, or compare whole pictures from frame to
 * frame.
 */
#include "engine/camera/camera.h"
#include "engine/render/draw_stats.h"
#include "engine/render/primitive.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace {

class CanvasDrawing : public Stage {
protected:
    CanvasDrawing() { device.screen = {200, 200}; }

    /// On black, a design unit to a pixel.
    void Show(const std::string& children) {
        Load("- {RectTransform: {}, Canvas: {}, Image: {color: black}, children: [" + children + "]}");
        Step();
    }

    /// Which quarters are lit, clockwise from the upper right.
    std::string LitQuarters() {
        const GlSurface::Picture shot = Shot();
        std::string lit;
        // Each point lies 30 pixels off the centre both ways. Rows count from the bottom, so y =
        // 130 is in the upper half.
        for (auto [x, y] : {std::pair{130, 130}, {130, 70}, {70, 70}, {70, 130}})
            lit += shot.At(x, y).r > 0.5f ? '#' : '.';
        return lit;
    }
};

TEST_F(CanvasDrawing, FillsAndMasksCutImages) {
    // The expected strings start at the upper right and go clockwise, so "..##" is the left half
    // and "#..#" the upper one. A radial fill starts at the top and runs clockwise, or the other
    // way when reversed. An alpha of 0.4 on black stays under the threshold of 0.5 and reads as
    // dark.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {fillAmount: 0.5}", "..##"},
        {"Image: {fillAmount: 0.5, fill: Vertical, fillReversed: true}", "#..#"},
        {"Image: {fillAmount: 0.25, fill: Radial}", "#..."},
        {"Image: {fillAmount: 0.75, fill: Radial}", "###."},
        {"Image: {fillAmount: 0.75, fill: Radial, fillReversed: true}", ".###"},
        {"Image: {fillAmount: 0.5, sprite: Sprites/UI/Rounded}", "..##"},
        {"Image: {}, CanvasGroup: {alpha: 0.4}", "...."},
        {"children: [{RectTransform: {anchor: BottomRight, size: 50}, RectMask: {}, "
         "children: [{RectTransform: {size: 500}, Image: {}}]}]",
         ".#.."},
    };
    for (const auto& [components, expected] : cases) {
        Show(fmt::format("{{RectTransform: {{}}, {}}}", components));
        EXPECT_EQ(LitQuarters(), expected) << components;
    }
}

TEST_F(CanvasDrawing, ALargeSparsePictureIsDrawnByItsFilledPartsAlone) {
    device.screen = {600, 600};
    // Red low on the left, green high on the right, on nothing.
    WriteContent("Sparse.svg",
                 R"(<svg width="300" height="300"><rect x="20" y="250" width="20" height="20" fill="#f00"/>)"
                 R"(<rect x="250" y="30" width="30" height="10" fill="#0f0"/></svg>)");
    Show("{RectTransform: {size: 600}, Image: {sprite: Sparse}}");
    const GlSurface::Picture shot = Shot();
    // The picture is shown at twice its size and SVG counts y downwards. The red square's middle,
    // (30, 260), lands at x = 60 and y = (300 - 260) * 2 = 80.
    EXPECT_THAT(Rgb(shot.At(60, 80)), IsNear(Vector3{1, 0, 0}, 0.02f));
    EXPECT_THAT(Rgb(shot.At(530, 530)), IsNear(Vector3{0, 1, 0}, 0.02f));
    EXPECT_THAT(Rgb(shot.At(300, 300)), IsNear(Vector3{0}, 0.02f));
    // In the red square's column and the green bar's row, where parts cut too large would show.
    EXPECT_THAT(Rgb(shot.At(60, 530)), IsNear(Vector3{0}, 0.02f));

    float filled = 0;
    const Sprite& sparse = *Resources::Load<Sprite>("Sparse");
    const Rect whole = sparse.AtlasUv({600, 600});
    sparse.ForEachPart({600, 600}, [&](const Rect& share, const Rect& uv) {
        filled += share.size.x * share.size.y;
        // A part's share is a fraction of the whole picture, and its uv must be the same fraction
        // of the whole's uv, or the part would show the wrong piece.
        EXPECT_THAT(uv.position, IsNear(whole.position + share.position * whole.size, 1e-6f));
        EXPECT_THAT(uv.size, IsNear(share.size * whole.size, 1e-6f));
    });
    EXPECT_GT(filled, 0.0f);
    // The two shapes fill 400 + 300 of 90000 units, about 0.008, which leaves room for margins
    // round the parts.
    EXPECT_LT(filled, 0.05f);
}

TEST_F(CanvasDrawing, WhatAnOpaqueRectangleHidesIsLeftOutAndTheRestShowsAsBefore) {
    // Half transparent, red on the left and blue on the right, under an opaque green square across the line between.
    WriteContent("Halves.svg", R"(<svg width="100" height="100"><rect width="50" height="100" fill="#f00"/>)"
                               R"(<rect x="50" width="50" height="100" fill="#00f"/></svg>)");
    // The half transparency tells on mistakes: an area drawn twice would show 0.75 instead of 0.5,
    // and a gap would show black.
    Show(
        "{RectTransform: {size: 160}, Image: {sprite: Halves, color: '#FFFFFF80'}}, "
        "{RectTransform: {position: [10, 0], size: 40}, Image: {color: '#00FF00'}}");
    const GlSurface::Picture shot = Shot();
    const Vector3 red{0.5f, 0, 0}, blue{0, 0, 0.5f}, green{0, 1, 0};
    // The green square covers x from 90 to 130 and y from 80 to 120. Most points lie 2 pixels
    // inside or outside its sides, or close to the colour seam at x = 100.
    const std::tuple<int, int, Vector3> cases[] = {
        {30, 100, red},   {170, 100, blue},  {98, 125, red},   {102, 125, blue}, {98, 75, red},
        {102, 75, blue},  {88, 100, red},    {132, 100, blue}, {92, 100, green}, {128, 100, green},
        {110, 82, green}, {110, 118, green}, {150, 70, blue},  {50, 130, red},
    };
    for (const auto& [x, y, color] : cases) EXPECT_THAT(Rgb(shot.At(x, y)), IsNear(color, 0.03f)) << x << ", " << y;
}

TEST_F(CanvasDrawing, ACameraViewShowsItsCameraUprightBetweenItsNeighbours) {
    Load(R"(
- {name: Eye, Camera: {offscreen: true, orthographic: true, orthographicSize: 1, cullingMask: [Preview]}}
- {at: [0, 1, 5], layer: Preview, SpriteRenderer: {sprite: Sprites/UI/Disc, size: 2}}
)");
    // The disc is centred on the upper edge of the camera's view, so upside down it would light
    // the lower half. The black image drawn after the view covers the left, which leaves the upper
    // right alone.
    Show("{RectTransform: {}, CameraView: {}}, {RectTransform: {anchor: Left}, Image: {color: black}}");
    First<CameraView>().SetCamera(&Get<Camera>("Eye"));
    EXPECT_EQ(LitQuarters(), "#...");
}

TEST_F(CanvasDrawing, TwoViewsOfOneCameraAtTwoSizesEachShowItsPicture) {
    Load(R"(
- {name: Eye, Camera: {offscreen: true, orthographic: true, orthographicSize: 1, cullingMask: [Preview]}}
- {at: [0, 0, 5], layer: Preview, MeshRenderer: {size: [20, 20, 1], color: red, glow: 1}}
- RectTransform: {}
  Canvas: {}
  Image: {color: black}
  children:
    - {RectTransform: {anchor: TopRight, size: 90}, CameraView: {camera: Eye}}
    - {RectTransform: {anchor: BottomLeft, size: [100, 96]}, CameraView: {camera: Eye}}
)");
    // Several frames, because both views must hold their picture in each of them, not by turns.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(LitQuarters(), "#.#.");
    }
}

TEST_F(CanvasDrawing, AWholeScreenIsOneDrawCall) {
    device.screen = {1280, 720};
    Shot();
    // Taken before the gallery is loaded, so that the difference is the cost of the canvas alone.
    const int withoutCanvas = DrawStats::DrawCalls();
    Scene::LoadNow("KitGallery");
    Step();
    Shot();
    EXPECT_EQ(DrawStats::DrawCalls(), withoutCanvas + 1);
}

TEST_F(CanvasDrawing, TextShrinksIntoItsRectangleWhateverItHolds) {
    Show("{RectTransform: {size: [100, 60]}, Text: {fontSize: 60}}");
    // Neither of the last two bytes is valid UTF-8 here: FF never occurs in it, and C3 lacks the
    // byte that must follow.
    First<Text>().SetText("Wide \xFF\xC3");
    const GlSurface::Picture shot = Shot();
    int left = 200, right = 0;
    for (int i = 0; i < 200 * 200; ++i) {
        if (shot.At(i % 200, i / 200).r < 0.5f) continue;
        left = std::min(left, i % 200);
        right = std::max(right, i % 200);
    }
    // The rectangle spans 50 to 150, and the lettering must nearly fill it. With nothing drawn,
    // left stays 200 and right 0, and both checks fail.
    EXPECT_NEAR(left, 55, 6);
    EXPECT_NEAR(right, 145, 7);
}

TEST_F(CanvasDrawing, WhatAScaleTweenBringsToRestIsSharpInItsFirstFrameAtRest) {
    // A popup's opening: lettering with and without an outline, and a sprite, overshooting on their way to rest. At
    // rest each is drawn at one of the sizes that the atlas paints, and the overshoot takes it to the next.
    Show(R"({name: Panel, RectTransform: {size: 200}, children: [
        {RectTransform: {position: [0, 70], size: [200, 60]}, Text: {text: Sharp, fontSize: 48, outline: 0.09}},
        {RectTransform: {position: [0, 20], size: [200, 40]}, Text: {text: plain words, fontSize: 32}},
        {RectTransform: {position: [0, -50], size: 128}, Image: {sprite: Sprites/Icons/Star}}]})");
    SceneObject& panel = Find("Panel");
    panel.SetLocalScale(Vector3{0.7f});
    const Tween opening = Tweens::Scale(this, panel, Vector3{1}, 0.25f).SetEase(Ease::OutBack);
    GlSurface::Picture atRest;
    // The tween is asked before each step, so the last pass is the one whose step ends it, and
    // atRest keeps the first frame at rest. The limit of 60 stops the loop if the tween never
    // ends.
    for (int frame = 0; opening.IsActive() && frame < 60; ++frame) {
        Step();
        atRest = Shot();
    }
    ASSERT_FALSE(opening.IsActive());
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        ASSERT_EQ(Shot().pixels, atRest.pixels) << "at rest, and still painted anew " << frame + 1 << " frames later";
    }
}

}  // namespace
