/*
 * Checks what the renderer puts on screen by placing objects before a camera and comparing points
 * or pixels with what geometry and blending predict. Most objects glow, so that their own colour
 * can be compared directly; the shadow tests leave that out and compare a shaded point with a lit
 * one. Each SeenAt takes a new picture and DrawStats tells of the latest drawing, so the order of
 * looks and questions matters. Shadows of things at rest are kept from frame to frame, which is
 * why some tests first step on by StillFrames.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_stats.h"
#include "engine/render/environment.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/image_effect.h"
#include "engine/render/markers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "picture.h"

namespace {

using Drawing = Picture;

TEST_F(Drawing, EveryShapeFillsItsSizeWithItsOutsideShowing) {
    for (const std::string_view name : EnumNames<Shape>) {
        SCOPED_TRACE(name);
        Load(
            fmt::format("- {{name: Thing, at: [0, 0, 5], MeshRenderer: {{parts: [{{shape: {}, size: 2, color: red, "
                        "glow: 1}}, {{size: 0.1, at: [0, -0.3, 0.3], color: blue, glow: 1}}]}}}}",
                        name));
        // The small blue box sits inside, behind the middle. A shape drawn inside out would lose
        // its front and show it.
        EXPECT_THAT(SeenAt({0, -0.3f, 5.3f}), IsNear(Red, 0.05f));
        // Size 2 reaches 1 to each side, so 0.8 is covered and 1.5 is sky, whose blue the red
        // lacks.
        EXPECT_THAT(SeenAt({0.8f, -0.3f, 5}), IsNear(Red, 0.05f));
        EXPECT_GT(SeenAt({1.5f, 0, 5}).b, 0.5f);
        Find("Thing").Destroy();
        Step();
    }
}

TEST_F(Drawing, TheEndOfACylinderIsAWholeDiscAtEveryDetail) {
    // From near to far, the detail goes from fine to the coarsest; the end faces the eye.
    for (const float distance : {3.0f, 6.0f, 12.0f, 30.0f}) {
        SCOPED_TRACE(distance);
        Load(
            fmt::format("- {{name: Post, at: [0, 0, {}], turn: [-90, 0, 0], MeshRenderer: {{shape: Cylinder, size: [2, "
                        "1, 2], color: red, glow: 1}}}}",
                        distance));
        // The end has a radius of 1 and lies half a metre before the middle. A rim of just six
        // corners would still reach 0.87 at the middle of its sides, so 0.75 must be red, and a
        // missing wedge shows at one of the twelve angles.
        for (int step = 0; step < 12; ++step) {
            const float angle = step * Math::Pi / 6 + 0.2f;
            const Vector3 way{std::cos(angle), std::sin(angle), 0};
            EXPECT_THAT(SeenAt(Vector3{0, 0, distance - 0.5f} + way * 0.75f), IsNear(Red, 0.05f)) << step;
            EXPECT_GT(SeenAt(Vector3{0, 0, distance - 0.5f} + way * 1.3f).b, 0.5f) << step;
        }
        EXPECT_THAT(SeenAt({0, 0, distance - 0.5f}), IsNear(Red, 0.05f));
        Find("Post").Destroy();
        Step();
    }
}

/// Points just inside and just outside the outline of an ellipsoid seen from the eye, or, where w is 0, from the way
/// towards it.
std::vector<std::pair<Vector3, Vector3>> OutlineOf(Vector3 centre, Vector3 turn, Vector3 halfSize, Vector4 eye) {
    // Works in a space where the ellipsoid is a unit ball: turned back and divided by its half
    // size. Lines that touch still touch there, so the outline found on the ball is that of the
    // ellipsoid.
    const Quaternion rotation = Math::Euler(turn);
    const Vector3 toEye = glm::inverse(rotation) * (Vector3{eye} - centre * eye.w) / halfSize;
    // Seen from a distance d, the rim of a unit ball is a circle 1 / d from its middle towards the
    // eye. A ball of radius 1 five metres away gives along = 0.2 and across = 0.98. With w at 0
    // along is 0 and across 1, the full girth. The eye must be outside, or the root is taken of a
    // negative number.
    const float reach = glm::length(toEye), along = eye.w / reach, across = std::sqrt(1 - along * along);
    // A direction square to the view, to start the circle from. The view must not run along {1,
    // 0.3, 0}, where the cross product vanishes and cannot be normalized.
    const Vector3 ahead = toEye / reach, side = glm::normalize(glm::cross(ahead, Vector3{1, 0.3f, 0}));
    std::vector<std::pair<Vector3, Vector3>> points;
    for (int i = 0; i < 16; ++i) {
        const float angle = 2 * Math::Pi * i / 16;
        const Vector3 rim =
            ahead * along + (side * std::cos(angle) + glm::cross(ahead, side) * std::sin(angle)) * across;
        const auto at = [&](float scale) { return centre + rotation * (rim * scale * halfSize); };
        points.emplace_back(at(0.93f), at(1.07f));
    }
    return points;
}

TEST_F(Drawing, ASphereShowsItsWholeOutlineFromAnySide) {
    struct Case {
        std::string name;
        Vector3 eye, lookAt;
        bool parallel;
        Vector3 at, size, turn;
    };
    const Case cases[] = {
        {"ahead", {}, Ahead, false, Ahead, Vector3{2}, {}},
        {"close by", {}, Ahead, false, {0.3f, 0, 1.8f}, Vector3{2}, {}},
        {"from high above", {0, 6, 0}, {0, 0, 1.5f}, false, {0, 0, 1.5f}, Vector3{2}, {}},
        {"stretched and turned", {}, Ahead, false, {0.4f, 0.2f, 2.6f}, {3, 1, 1.6f}, {20, 35, 10}},
        {"in a parallel projection", {0, 2, -3}, Ahead, true, Ahead, {3, 1, 1.6f}, {0, 35, 10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Quaternion looking = Math::LookRotation(test.lookAt - test.eye, test.parallel ? Math::Up : Math::Forward);
        Load(fmt::format(
            R"(
- {{name: View, at: [{}, {}, {}], Camera: {{orthographic: {}, orthographicSize: 3}}}}
- {{name: Backdrop, MeshRenderer: {{size: [400, 400, 1], color: blue, glow: 1}}}}
- {{name: Ball, at: [{}, {}, {}], MeshRenderer: {{shape: Sphere, size: [{}, {}, {}], turn: [{}, {}, {}], color: red, glow: 1}}}}
)",
            test.eye.x, test.eye.y, test.eye.z, test.parallel, test.at.x, test.at.y, test.at.z, test.size.x,
            test.size.y, test.size.z, test.turn.x, test.turn.y, test.turn.z));
        Find("View").SetRotation(looking);
        Find("Backdrop").SetRotation(looking);
        Find("Backdrop").SetPosition(test.eye + looking * Vector3{0, 0, 20});

        // A parallel projection has no point to look from, so the eye is the way back along the
        // view, marked by w = 0.
        const Vector4 eye = test.parallel ? Vector4{looking * -Math::Forward, 0} : Vector4{test.eye, 1};
        const GlSurface::Picture shot = Shot();
        const Camera& camera = Get<Camera>("View");
        int seen = 0;
        for (const auto& [inside, outside] : OutlineOf(test.at, test.turn, test.size / 2.0f, eye)) {
            const glm::ivec2 in = camera.WorldToScreenPoint(inside), out = camera.WorldToScreenPoint(outside);
            if (glm::any(glm::lessThan(glm::min(in, out), glm::ivec2{0})) ||
                glm::any(glm::greaterThanEqual(glm::max(in, out), device.screen))) {
                // A ball close by reaches past the screen, where there is no pixel to compare.
                // Counting the rest keeps a case from passing with none left.
                continue;
            }
            ++seen;
            EXPECT_THAT(Rgb(shot.At(in.x, in.y)), IsNear(Red, 0.05f)) << in.x << ", " << in.y;
            EXPECT_THAT(Rgb(shot.At(out.x, out.y)), IsNear(Blue, 0.05f)) << out.x << ", " << out.y;
        }
        EXPECT_GE(seen, 4);
        for (const std::string name : {"View", "Backdrop", "Ball"}) Find(name).Destroy();
        Step();
    }
}

TEST_F(Drawing, WhatIsOutOfViewStillCastsItsShadow) {
    Load(R"(
- {Environment: {sunAngles: [90, 0]}}
- {at: [0, -2.5, 6], MeshRenderer: {size: [20, 1, 20]}}
- {name: Roof, at: [2, 12, 6], MeshRenderer: {size: 2}}
)");
    // The sun stands straight overhead and the top of the ground is at -2, so a shadow falls
    // directly below its caster. The roof, 12 up, is far above the picture, which ends about 3.5
    // up at this distance.
    const Vector3 lit = SeenAt({-2, -2, 6});
    EXPECT_LT(SeenAt({2, -2, 6}).r, lit.r - 0.25f);

    Find("Roof").SetPosition({-2, 12, 6});
    EXPECT_THAT(SeenAt({2, -2, 6}), IsNear(lit, 0.02f));
    EXPECT_LT(SeenAt({-2, -2, 6}).r, lit.r - 0.25f);
}

TEST_F(Drawing, ASphereCastsARoundShadowAsWideAsItself) {
    Load(R"(
- {Environment: {sunAngles: [90, 0]}}
- {at: [0, -2.5, 6], MeshRenderer: {size: [20, 1, 20]}}
- {at: [0, 1, 6], MeshRenderer: {shape: Sphere, size: 2}}
)");
    const float lit = SeenAt({-3, -2, 6}).r;
    // The shadow is a circle of radius 1. The point off by 0.55 both ways is 0.78 from its middle
    // and dark; the one off by 1 and 0.95 is 1.38 away and bright, which tells a round shadow from
    // a square one.
    for (const Vector3& shaded : {Vector3{0, -2, 6}, Vector3{0.8f, -2, 6}, Vector3{-0.55f, -2, 6.55f}})
        EXPECT_LT(SeenAt(shaded).r, lit - 0.25f) << shaded.x << ", " << shaded.z;
    for (const Vector3& bright : {Vector3{1.3f, -2, 6}, Vector3{-1, -2, 6.95f}})
        EXPECT_NEAR(SeenAt(bright).r, lit, 0.02f) << bright.x << ", " << bright.z;
}

TEST_F(Drawing, TheShadowsOfWhatStandsStillAreKeptUntilItOrTheCameraMoves) {
    Load(R"(
- {Environment: {sunAngles: [90, 0]}}
- {at: [0, -2.5, 6], MeshRenderer: {size: [20, 1, 20]}}
- {name: Roof, at: [2, 12, 6], MeshRenderer: {size: 2}}
- {name: Bird, at: [-2, 12, 9], MeshRenderer: {size: 2}}
)");
    const Vector3 lit = SeenAt({-2, -2, 6});
    const auto shaded = [&](Vector3 point) { return SeenAt(point).r < lit.r - 0.25f; };
    // All rest long enough for the next drawing to put their shadows into the kept map; the
    // drawing after that uses the map as it is. Each question to DrawStats has to follow its own
    // look, since the next look replaces the answer.
    Step(DrawList::StillFrames);
    EXPECT_TRUE(shaded({2, -2, 6}));
    EXPECT_TRUE(DrawStats::DrewStillShadows());
    EXPECT_TRUE(shaded({2, -2, 6}));
    EXPECT_FALSE(DrawStats::DrewStillShadows());

    // What moves casts its shadow from where it is now, and no longer from where it stood.
    for (const float x : {-2.0f, 0.0f}) {
        Find("Roof").SetPosition({x, 12, 6});
        Step();
        EXPECT_TRUE(shaded({x, -2, 6})) << x;
        EXPECT_FALSE(shaded({2, -2, 6})) << x;
    }
    Step(DrawList::StillFrames);
    EXPECT_TRUE(shaded({0, -2, 6}));
    EXPECT_TRUE(DrawStats::DrewStillShadows());
    // Switching a caster off has to clear its shadow from the kept map as well, though nothing has
    // moved.
    Find("Bird").SetActive(false);
    EXPECT_FALSE(shaded({-2, -2, 9}));

    // A camera that moves a little keeps the shadows, one that moves far draws them anew.
    EXPECT_TRUE(shaded({0, -2, 6}));
    Find("Eye").SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(shaded({0, -2, 6}));
    EXPECT_FALSE(DrawStats::DrewStillShadows());
    Find("Eye").SetPosition({0, 0, -5});
    EXPECT_TRUE(shaded({0, -2, 6}));
    EXPECT_TRUE(DrawStats::DrewStillShadows());
}

TEST_F(Drawing, ShadowsReachAsFarFromTheCameraWhileTheirMapStaysPut) {
    // The shadowed area's middle is 13.3 m ahead of the eye. Once the eye has moved 2.4 m to the side, which leaves
    // the map where it was, a shadow 15 m beyond the middle is still as dark as one in the middle.
    Load(R"(
- {Environment: {sunAngles: [90, 0]}}
- {at: [0, -2.5, 20], MeshRenderer: {size: [80, 1, 60], color: "#808080"}}
- {at: [2.4, 12, 25], MeshRenderer: {size: 2}}
- {at: [17.4, 12, 25], MeshRenderer: {size: 2}}
)");
    const auto darkening = [&](float x) { return SeenAt({-6, -2, 25}).r - SeenAt({x, -2, 25}).r; };
    // This look from the origin fixes where the map lies; without it the map would first be laid
    // out around the moved eye.
    SeenAt(Ahead);
    Find("Eye").SetPosition({2.4f, 0, 0});
    const float middle = darkening(2.4f);
    EXPECT_FALSE(DrawStats::DrewStillShadows());
    EXPECT_GT(middle, 0.2f);
    EXPECT_NEAR(darkening(17.4f), middle, 0.02f);
}

TEST(ShadowAnchor, StaysWithinItsSlackAndMovesOnAheadOfACameraThatKeepsGoing) {
    ShadowAnchor anchor;
    Vector3 centre = anchor.Follow({}, -Math::Up);
    int moves = 0;
    // 20 m on by steps of 10 cm, then 10 m back.
    for (int step = 1; step <= 300; ++step) {
        // Goes out to 20 at step 200 and turns there: step 201 is at 19.9 and step 300 at 10.
        const Vector3 focus{step <= 200 ? step * 0.1f : 40 - step * 0.1f, 0, 0};
        const Vector3 next = anchor.Follow(focus, -Math::Up);
        EXPECT_LE(glm::distance(next, focus), ShadowAnchor::Slack) << step;
        // Counts on the way out alone. At most five moves in 20 m means 4 m gained by each on
        // average, which takes an anchor set ahead of the focus and not on it.
        if (step <= 200) moves += next != centre;
        centre = next;
    }
    // Moving on only once it had fallen behind by its slack, it would move every 2.5 m.
    EXPECT_LE(moves, 5);

    // After a leap it moves once, to within its slack.
    const Vector3 leap = anchor.Follow({40, 0, 0}, -Math::Up);
    EXPECT_LE(glm::distance(leap, Vector3{40, 0, 0}), ShadowAnchor::Slack);
    EXPECT_EQ(anchor.Follow({40, 0, 0}, -Math::Up), leap);
}

TEST_F(Drawing, FogThickensWithDistanceAndAThemeRecoloursFogAndSky) {
    Load(R"(
- {Environment: {fogColor: blue, fogStart: 10, fogEnd: 30}}
- {name: Wall, at: [0, 0, 5], MeshRenderer: {shape: Quad, size: 4, color: red, glow: 1}}
)");
    EXPECT_THAT(SeenAt(Ahead), IsNear(Red, 0.02f));
    Find("Wall").SetPosition({0, 0, 20});
    // At 20, halfway between 10 and 30, the fog makes up half of the colour.
    EXPECT_THAT(SeenAt(Ahead), IsNear((Red + Blue) / 2.0f, 0.02f));

    WriteContent("Dusk.yaml", "{record: Material, colors: {_Zenith: red, _Horizon: red}}");
    RenderSettings::SetSkybox(Resources::Load<Material>("Dusk"));
    RenderSettings::SetFogColor({0, 1, 0});
    EXPECT_THAT(SeenAt(Ahead), IsNear((Red + Green) / 2.0f, 0.02f));
    // The sky takes the theme's red without any of the green fog. The wall, 4 high at a distance
    // of 20, ends well below this point.
    EXPECT_THAT(SeenAt({0, 2, 5}), IsNear(Red, 0.02f));
}

TEST_F(Drawing, BlendsBackToFrontWhateverTheKindOrTheFileOrder) {
    Load(R"(
- {name: Near, at: [0, 0, 3], MeshRenderer: {shape: Quad, color: "#FF000080", glow: 1}}
- {LineRenderer: {positions: [[-1, 0, 4], [1, 0, 4]], width: 1, color: "#00FF0080"}}
- {at: [0, 0, 6], MeshRenderer: {color: blue, glow: 1}}
- {at: [0, 0, 8], MeshRenderer: {color: "#FFFFFF80"}}
)");
    // Over the blue box the green line gives (0, 0.5, 0.5), and the red quad over that (0.5, 0.25,
    // 0.25). The white box at 8 is hidden behind the blue one and leaves no trace.
    EXPECT_THAT(SeenAt(Ahead), IsNear(Vector3(0.5f, 0.25f, 0.25f), 0.02f));
    Find("Near").SetPosition({0, 0, 5});
    // Now red comes first, giving (0.5, 0, 0.5), and green over it (0.25, 0.5, 0.25).
    EXPECT_THAT(SeenAt(Ahead), IsNear(Vector3(0.25f, 0.5f, 0.25f), 0.02f));
    Get<MeshRenderer>("Near").GetMaterial().SetRenderQueue(3100);
    // The higher queue is drawn later whatever the distance, so red ends on top though it is still
    // behind the line.
    EXPECT_THAT(SeenAt(Ahead), IsNear(Vector3(0.5f, 0.25f, 0.25f), 0.02f));
}

TEST_F(Drawing, AMaterialChangeShowsOnItsOwnRendererAlone) {
    WriteContent("Paint.yaml", "{record: Material, color: red}");
    Load(R"(
- {name: Left, at: [-1, 0, 5], MeshRenderer: {glow: 1, material: Paint}}
- {name: Right, at: [1, 0, 5], MeshRenderer: {glow: 1, material: Paint}}
)");
    Material& own = Get<MeshRenderer>("Left").GetMaterial();
    EXPECT_EQ(own.GetColor("_Color"), (Color{1, 0, 0}));
    // _Color and _BaseColor reach the same colour. GetMaterial gives the left box a material of
    // its own, so writing to it leaves the right one's Paint as it is.
    own.SetColor("_BaseColor", {0, 1, 0});
    EXPECT_THAT(SeenAt({-1, 0, 5}), IsNear(Green, 0.02f));
    EXPECT_THAT(SeenAt({1, 0, 5}), IsNear(Red, 0.02f));
}

TEST_F(Drawing, TheTextureOffsetScrollsAPattern) {
    Load(
        "- {at: [0, 0, 5], MeshRenderer: {size: 2, color: red, color2: blue, pattern: Stripes, patternSize: 2, glow: "
        "1}}");
    EXPECT_THAT(SeenAt(Ahead), IsNear(Blue, 0.02f));
    First<MeshRenderer>().GetMaterial().SetMainTextureOffset({0.5f, 0});
    EXPECT_THAT(SeenAt(Ahead), IsNear(Red, 0.02f));
}

TEST_F(Drawing, WhatIsPlacedUnderACanvasThatHidesTheWorldStandsStillMeanwhile) {
    Load("- {name: Cover, RectTransform: {}, Canvas: {}, Image: {color: black}}");
    Load(R"(
- {Environment: {sunAngles: [90, 0]}}
- {at: [0, -2.5, 6], MeshRenderer: {size: [20, 1, 20]}}
- {name: Roof, at: [2, 12, 6], MeshRenderer: {size: 2}}
)");
    Shot();  // the cover alone
    Step(DrawList::StillFrames);
    Find("Cover").Destroy();
    Step();
    const Vector3 lit = SeenAt({-2, -2, 6});
    EXPECT_LT(SeenAt({2, -2, 6}).r, lit.r - 0.25f);
    // The roof has to be placed while it is hidden. Had that waited until the cover went, it would
    // count as newly moved and the difference would be close to 0.
    EXPECT_GE(Time::FrameCount() - Get<MeshRenderer>("Roof").PlacedFrame(), DrawList::StillFrames);
}

TEST_F(Drawing, WhatMovesUnderACanvasThatHidesTheWorldCastsItsShadowFromWhereItRestsOnceItShows) {
    // Taken away and put back elsewhere, it is to the kept shadows as a new caster that a later world made where the
    // memory of an old one was.
    const std::pair<const char*, std::function<void(SceneObject&)>> cases[] = {
        {"moved",
         [](SceneObject& roof) {
             roof.SetPosition({-2, 12, 6});
         }},
        {"taken away and put back elsewhere",
         [](SceneObject& roof) {
             roof.SetActive(false);
             roof.SetPosition({-2, 12, 6});
             roof.SetActive(true);
         }},
    };
    for (const auto& [name, move] : cases) {
        SCOPED_TRACE(name);
        Load(R"(
- {name: Sun, Environment: {sunAngles: [90, 0]}}
- {name: Ground, at: [0, -2.5, 6], MeshRenderer: {size: [20, 1, 20]}}
- {name: Roof, at: [2, 12, 6], MeshRenderer: {size: 2}}
)");
        const Vector3 lit = SeenAt({-2, -2, 6});
        const auto shaded = [&](Vector3 point) { return SeenAt(point).r < lit.r - 0.25f; };
        Step(DrawList::StillFrames);
        EXPECT_TRUE(shaded({2, -2, 6}));

        Load("- {name: Cover, RectTransform: {}, Canvas: {}, Image: {color: black}}");
        move(Find("Roof"));
        Shot();  // which places it, as a frame of the game does
        // Long enough for the roof to count as resting in its new place, so that just the place
        // itself tells that the kept shadows no longer fit.
        Step(DrawList::StillFrames);
        Find("Cover").Destroy();
        Step();
        EXPECT_TRUE(shaded({-2, -2, 6}));
        EXPECT_FALSE(shaded({2, -2, 6}));
        for (const std::string each : {"Sun", "Ground", "Roof"}) Find(each).Destroy();
        Step();
    }
}

TEST_F(Drawing, ManyAlikeShareADrawCallAndTheUnseenCostNone) {
    Shot();
    const int skyAlone = DrawStats::DrawCalls();
    Load(R"(
- {at: [0, 0, -100], MeshRenderer: {}}
- {at: [0, 0, 400], MeshRenderer: {size: 50}}
- {at: [0, 0, 5], MeshRenderer: {enabled: false}}
- {layer: Preview, children: [{at: [0, 0, 5], MeshRenderer: {}}]}
)");
    Shot();
    // Behind the eye, too far away, switched off and in a layer this camera does not show: none of
    // the four adds a call to the sky's.
    EXPECT_EQ(DrawStats::DrawCalls(), skyAlone);

    Load("- {repeat: 200, at: [$i % 20 - 10, $i / 20 - 5, 100], MeshRenderer: {}}");
    Shot();
    EXPECT_EQ(DrawStats::DrawCalls(), skyAlone + 1);
}

TEST_F(Drawing, IsLeftOutUnderACanvasThatHidesAllOfIt) {
    Load("- {at: [0, 0, 5], MeshRenderer: {size: 2, color: red, glow: 1}}");
    Shot();
    const int world = DrawStats::DrawCalls();
    // Whatever lies over the cover is still drawn.
    const std::tuple<const char*, bool, Vector3> cases[] = {
        {"RectTransform: {anchor: Stretch}, Image: {color: black}", false, Vector3{0}},
        {"RectTransform: {anchor: Stretch}, Image: {color: black}, children: [{RectTransform: {anchor: Stretch}, "
         "Image: {color: '#FFFFFF80'}}]",
         false, Vector3{0.5f}},
        {"RectTransform: {anchor: Stretch}, Image: {color: '#000000FE'}", true, Vector3{0}},
        {"RectTransform: {anchor: Stretch}, Image: {color: black}, CanvasGroup: {alpha: 0.99}", true, Vector3{0}},
        {"RectTransform: {anchor: Stretch}, Image: {color: black, fillAmount: 0.99}", true, Vector3{0}},
        {"RectTransform: {anchor: Stretch}, Image: {color: black, sprite: Sprites/UI/Frame}", true, Red},
        {"RectTransform: {anchor: BottomRight, size: 50}, Image: {color: black}", true, Red},
    };
    for (const auto& [cover, worldShows, middle] : cases) {
        Load(fmt::format("- {{name: Cover, RectTransform: {{anchor: Stretch}}, Canvas: {{}}, children: [{{{}}}]}}",
                         cover));
        Step();
        const GlSurface::Picture shot = Shot();
        // Hidden, the world costs nothing, the sky included, and the canvas takes one call even
        // with two images in it. An opacity of 254 out of 255, a group at 0.99, a fill of 0.99, a
        // sprite with a hole and a cover of 50 pixels are each not enough to hide it.
        EXPECT_EQ(DrawStats::DrawCalls(), worldShows ? world + 1 : 1) << cover;
        if (!worldShows || middle == Red) {
            EXPECT_THAT(Rgb(shot.At(160, 90)), IsNear(middle, 0.02f)) << cover;
        }
        Find("Cover").Destroy();
        Step();
    }
}

TEST_F(Drawing, ShowsRightUpToTheOpaquePartsOfACanvasAndThroughTheRest) {
    Load("- {at: [0, 0, 9], MeshRenderer: {shape: Quad, size: 40, color: red, glow: 1}}");
    // In the lower left quarter, a panel whose middle is opaque, half covered by a translucent white square, and in
    // the upper right a turned black square.
    Load(R"(
- RectTransform: {anchor: Stretch}
  Canvas: {}
  children:
    - {RectTransform: {anchor: BottomLeft, position: [10, 10], size: [140, 70]}, Image: {sprite: Sprites/UI/Panel, borderScale: 0.25}}
    - {RectTransform: {anchor: BottomLeft, position: [80, 10], size: [70, 70]}, Image: {color: '#FFFFFF80'}}
    - {RectTransform: {anchor: TopRight, position: [-40, -40], size: 40}, turn: [0, 0, 30], Image: {color: black}}
)");
    Step();
    const GlSurface::Picture shot = Shot();
    const Vector3 cream = Rgb(shot.At(50, 45));
    EXPECT_THAT(cream, IsNear(Vector3{1, 0.965f, 0.875f}, 0.03f));
    EXPECT_THAT(Rgb(shot.At(110, 45)), IsNear((cream + 1.0f) / 2.0f, 0.03f));
    // Turned by 30 degrees about its upper right corner at (280, 140), the square has its middle
    // near (272, 112).
    EXPECT_THAT(Rgb(shot.At(272, 112)), IsNear(Vector3{0}, 0.02f));
    // Next to each edge of the panel, where it would be upside down, and beside a corner of the turned square, the
    // world shows.
    for (auto [x, y] : {std::pair{8, 45}, {152, 45}, {80, 8}, {80, 82}, {80, 135}, {269, 137}}) {
        // In turn two pixels left, right, below and above the panel, then its middle mirrored to
        // 180 - 45 = 135, and last a point within the upright box around the turned square but
        // some three pixels outside the square itself.
        EXPECT_THAT(Rgb(shot.At(x, y)), IsNear(Red, 0.02f)) << x << ", " << y;
    }
}

TEST_F(Drawing, WhatAnOpaqueCanvasHidesWhollyIsNotDrawnThoughItsShadowIs) {
    Load(R"(
- {at: [0, 0, 9], MeshRenderer: {shape: Quad, size: 40, color: red, glow: 1}}
- {name: Cover, RectTransform: {anchor: Stretch}, Canvas: {},
   children: [{RectTransform: {anchor: BottomLeft, position: [10, 10], size: [140, 70]}, Image: {color: black}}]}
)");
    Step();
    Shot();
    const int withoutBox = DrawStats::DrawCalls();
    // Five metres ahead a metre is 31 pixels, and the cover's middle is at (80, 45) pixels.
    const std::tuple<Vector3, bool> cases[] = {{{-2.56f, -1.44f, 5}, false}, {{-0.48f, -1.44f, 5}, true}};
    // The first box is 2.56 * 31 = 79 pixels left of the screen's middle and 45 below it, about 16
    // wide and so well within the cover. The second is 15 left of the middle and reaches just past
    // the cover's right edge at 150.
    for (const auto& [at, shows] : cases) {
        Load(fmt::format("- {{name: Box, at: [{}, {}, {}], MeshRenderer: {{size: 0.5, color: blue, glow: 1}}}}", at.x,
                         at.y, at.z));
        Step();
        const GlSurface::Picture shot = Shot();
        // One for its shadow, and one more for itself if it shows.
        EXPECT_EQ(DrawStats::DrawCalls(), withoutBox + 1 + (shows ? 1 : 0)) << at.x;
        if (shows) {
            EXPECT_THAT(Rgb(shot.At(152, 45)), IsNear(Blue, 0.02f));
        }
        Find("Box").Destroy();
    }
}

TEST_F(Drawing, ASecondCameraShowsWhatHangsUnderThePreviewLayerInTheCanvas) {
    Load(R"(
- {name: Backdrop, at: [0, 0, 9], MeshRenderer: {shape: Quad, size: 40, color: blue, glow: 1}}
- {name: Model, MeshRenderer: {shape: Quad, at: [0, 1, 0], color: red, glow: 1}}
- {name: Podium, at: [0, -500, 5], layer: Preview}
- {name: Lens, at: [0, -500, 0], Camera: {offscreen: true, cullingMask: [Preview]}}
- Canvas: {}
  RectTransform: {}
  children: [{RectTransform: {size: [320, 180]}, CameraView: {camera: Lens}}]
)");
    Step();
    // The lens sees the preview layer alone, and where that holds nothing its picture is clear, so
    // the backdrop shows through.
    EXPECT_THAT(SeenAt({0, 1, 5}), IsNear(Blue, 0.02f));
    // The model keeps its own offsets and so lands on the podium, 5 ahead of the lens. It is drawn
    // 1 above that, and blue at -1 proves that the picture of the lens is not upside down.
    Find("Model").SetParent(&Find("Podium"), false);
    EXPECT_THAT(SeenAt({0, 1, 5}), IsNear(Red, 0.02f));
    EXPECT_THAT(SeenAt({0, -1, 5}), IsNear(Blue, 0.02f));
}

TEST_F(Drawing, ImageEffectsTintTheCornersAndSoftenEdges) {
    device.screen = {1280, 720};
    Load("- {at: [10, 0, 5], MeshRenderer: {shape: Quad, size: 20, color: red, glow: 1}}");
    // The red quad is 20 wide around x = 10, so its edge runs down the middle of the screen. The
    // first point is half a pixel inside that edge, the other near the screen's upper right
    // corner, where blurring has no other colour to mix in.
    const Vector3 besideEdge{0.004f, 0, 5}, corner{5, 2.8f, 5};
    EXPECT_THAT(SeenAt(besideEdge), IsNear(Red, 0.02f));

    First<ImageEffect>().blur = true;
    EXPECT_GT(SeenAt(besideEdge).b, 0.2f);
    EXPECT_THAT(SeenAt(corner), IsNear(Red, 0.02f));
    First<ImageEffect>().vignette = true;
    EXPECT_LT(SeenAt(corner).r, SeenAt({0.5f, 0, 5}).r - 0.3f);
}

TEST_F(Drawing, MarkersShowThroughWallsAndOnlyWhenAskedFor) {
    Load(R"(
- {at: [0, 0, 5], MeshRenderer: {color: red, glow: 1}}
- {at: [0, 0, 9], GizmosDrawR: {gizmosColor: blue}}
)");
    EXPECT_THAT(SeenAt(Ahead), IsNear(Red, 0.02f));
    Markers::SetVisible(true);
    EXPECT_THAT(SeenAt(Ahead), IsNear(Blue, 0.02f));
}

TEST_F(Drawing, TheShowcaseDrawsAndLeavesNothingBehindWithoutACamera) {
    Scene::LoadNow("Showcase");
    Play(1);
    EXPECT_GT(Shot().At(160, 170).b, 0.5f);
    Camera::Main()->SetEnabled(false);
    // Black and not the last picture: without a camera the screen is still wiped.
    EXPECT_THAT(Rgb(Shot().At(160, 170)), IsNear(Vector3{}, 0.01f));

    device.screen = {0, 0};
    First<Camera>().SetEnabled(true);
    // The camera is on again, so the empty screen is the sole reason for drawing nothing.
    engine->Draw();
    EXPECT_EQ(DrawStats::DrawCalls(), 0);
}

}  // namespace
