#include "engine/render/mesh_renderer.h"
#include "picture.h"

namespace {

class Spheres : public Picture {
protected:
    /// Looks at the target from that far away, that many degrees round from behind it and up, before a backdrop.
    void LookFrom(Vector3 target, float distance, float round, float up) {
        const float across = glm::radians(round), above = glm::radians(up);
        const Vector3 way{std::sin(across) * std::cos(above), std::sin(above), -std::cos(across) * std::cos(above)};
        const Vector3 eye = target + way * distance;
        const Quaternion looking = Math::LookRotation(target - eye, Math::Up);
        Find("View").SetPosition(eye);
        Find("View").SetRotation(looking);
        Find("Backdrop").SetPosition(eye + looking * Vector3{0, 0, 3 * distance});
        Find("Backdrop").SetRotation(looking);
    }
};

TEST_F(Spheres, KeepWithinTheirShapeUnderAFlatPartLaidOnThem) {
    // A hull whose top the deck's just covers, as a boat's does.
    device.screen = {640, 360};
    Load(R"(
- {name: View, Camera: {}}
- {name: Backdrop, MeshRenderer: {size: [400, 400, 1], color: white, glow: 1}}
- name: Boat
  MeshRenderer:
    parts:
      - {shape: Sphere, size: [3, 2, 8], color: blue, glow: 1}
      - {size: [2.6, 0.2, 7], at: [0, 0.9005, 0], color: red, glow: 1}
)");
    for (const auto& [round, up] : {std::pair{0.0f, 89.0f}, {0, 30}, {35, 45}, {160, 20}, {90, 60}}) {
        SCOPED_TRACE(fmt::format("from {} round and {} up", round, up));
        LookFrom({}, 8, round, up);
        const GlSurface::Picture shot = Shot();
        const Camera& camera = Get<Camera>("View");
        for (float x = -1; x <= 1; x += 0.05f) {
            for (float z = -3; z <= 3; z += 0.05f) {
                const glm::ivec2 pixel = camera.WorldToScreenPoint({x, 1.0005f, z});
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(pixel, glm::ivec2{0})) &&
                            glm::all(glm::lessThan(pixel, device.screen)));
                ASSERT_THAT(Rgb(shot.At(pixel.x, pixel.y)), IsNear(Red, 0.05f)) << x << ", " << z;
            }
        }
    }
}

TEST_F(Spheres, ThatCrossRoundOneMiddleShowAnEvenBandOfTheOne) {
    // A ball, and a disc a little wider than it that shows as a band from pole to pole, as on a balloon.
    device.screen = {400, 400};
    Load(R"(
- {name: View, Camera: {fieldOfView: 40}}
- {name: Backdrop, MeshRenderer: {size: [400, 400, 1], color: blue, glow: 1}}
- name: Balloon
  MeshRenderer:
    parts:
      - {shape: Sphere, size: [6, 6.2, 6], color: red, glow: 1}
      - {shape: Sphere, size: [6.15, 6.25, 3.4], color: white, glow: 1}
)");
    for (const auto& [round, up] : {std::pair{45.0f, -10.0f}, {60, 10}, {30, 20}}) {
        SCOPED_TRACE(fmt::format("from {} round and {} up", round, up));
        LookFrom({}, 12, round, up);
        const GlSurface::Picture shot = Shot();
        // The band's edges down the middle of the ball, where they are a pixel or more apart.
        std::vector<glm::ivec2> edges;
        for (int y = 100; y < 300; ++y) {
            std::vector<glm::ivec2> runs;
            for (int x = 0, start = -1; x <= device.screen.x; ++x) {
                const bool white = x < device.screen.x && shot.At(x, y).g > 0.5f;
                if (white && start < 0) start = x;
                if (!white && start >= 0) runs.push_back({std::exchange(start, -1), x});
            }
            ASSERT_EQ(runs.size(), 1u) << y;
            edges.push_back(runs[0]);
        }
        // The facets of a curve bend it where they meet; facets of the two that do not line up fold it back and forth.
        constexpr int Rows = 8, Bend = 3;
        for (size_t i = Rows; i + Rows < edges.size(); ++i) {
            const glm::ivec2 away = glm::abs(edges[i] * 2 - edges[i - Rows] - edges[i + Rows]);
            EXPECT_LE(std::max(away.x, away.y), 2 * Bend) << "row " << 100 + i;
        }
    }
}

}  // namespace
