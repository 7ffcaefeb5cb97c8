/*
 * Times the drawing of two scenes made in code, one of equal boxes and one of mixed shapes and
 * patterns. Both benchmarks hand MeasureDrawing a function that fills the scene, and it adds the
 * camera, the surface and the timed loop. Positions are computed from the index alone, so each run
 * draws the same picture.
 */
#include "bench_engine.h"
#include "engine/camera/camera.h"
#include "engine/platform/window.h"
#include "engine/render/draw_stats.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

MeshRenderer& AddModel(Vector3 position, Vector3 size, Color color) {
    SceneObject& object = Scene::Create("Model");
    object.SetPosition(position);
    auto& model = object.Add<MeshRenderer>();
    model.size = size;
    model.color = color;
    return model;
}

/// Times finished frames of what `build` puts into the scene.
void MeasureDrawing(benchmark::State& state, Vector3 eye, Vector3 target, const std::function<void()>& build) {
    const GlSurface surface{SimulatedDevice{}.screen};
    BenchEngine game;
    SceneObject& camera = Scene::Create("Camera");
    camera.SetPosition(eye);
    camera.SetRotation(Math::LookRotation(target - eye));
    camera.Add<Camera>().SetFieldOfView(57);
    build();

    const auto frame = [&] {
        game.engine.Frame(1.0 / 60, true);
        surface.Finish();
    };
    // The first frame bears the one-time costs of a new scene, so it runs before the clock does.
    frame();
    for (auto _ : state) frame();
    state.counters["drawCalls"] = DrawStats::DrawCalls();
}

void DrawBoxes(benchmark::State& state) {
    MeasureDrawing(state, {0, 8, -8}, {0, 2, 6}, [count = state.range(0)] {
        for (int i = 0; i < count; ++i) {
            // Rows of 20 boxes, 3 m apart both ways: box 23 stands at x (3 - 10) * 3 = -21, y 161
            // % 5 * 0.6 = 0.6 and z 3.
            AddModel({(i % 20 - 10) * 3, (i * 7 % 5) * 0.6f, (i / 20) * 3}, {2.4f, 1, 2.4f}, {0.9f, 0.6f, 0.3f});
        }
    });
}
BENCHMARK(DrawBoxes)->Name("Draw/boxes")->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A course of mixed parts over a sea, with ten characters of thirty parts near the camera.
void DrawRoom(benchmark::State& state) {
    MeasureDrawing(state, {0, 4, -6}, {0, 2, 0}, [count = state.range(0)] {
        constexpr Shape Shapes[] = {Shape::Box, Shape::Cylinder, Shape::Box, Shape::Sphere, Shape::Box, Shape::Capsule};
        AddModel({0, -4, 200}, {900, 1, 900}, {0.1f, 0.7f, 0.9f}).pattern = Pattern::Waves;
        for (int i = 0; i < 30; ++i) AddModel({0, -1, i * 12}, {9, 2, 10}, {0.9f, 0.8f, 0.6f}).pattern = Pattern::Tiles;
        for (int i = 0; i < count; ++i) {
            // Even parts go left and odd ones right, 4 to 22 m from the middle. Of 3000, part 13
            // lands at x 4 + 91 % 19 = 19, y 2.1 and z 1.56 - 20 = -18.44.
            const Vector3 position{(i % 2 * 2 - 1) * (4 + i * 7 % 19), i % 5 * 0.7f, i * 360.0f / count - 20};
            MeshRenderer& part = AddModel(position, Vector3{0.3f + i % 7 * 0.2f}, {0.3f, 0.5f, 0.9f});
            part.shape = Shapes[i % 6];
            // A multiple of 12 is also one of 6, so the patterned parts are all boxes.
            if (i % 12 == 0) part.pattern = static_cast<Pattern>(i / 12 % 9);
        }
        for (int i = 0; i < 300; ++i) {
            const Vector3 position{i / 30 % 3 * 2 - 2 + i % 3 * 0.25f, i % 10 * 0.2f, i / 30 * 2};
            AddModel(position, Vector3{0.3f}, {1, 0.8f, 0.2f}).shape = Shapes[i % 6];
        }
    });
}
BENCHMARK(DrawRoom)->Name("Draw/room")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
