/*
 * Times a still popup of 24 buttons, once through whole frames and once through drawing alone,
 * with the first pass of each kept off the clock.
 */
#include "bench_engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

namespace {

/// A dimmed popup that holds a grid of 24 buttons.
void ShowPopup(BenchEngine& game) {
    game.WriteScene("Popup", R"(
- use: Kit/UI/Popup
  size: [1180, 590]
  override:
    Body: {GridLayout: {cellSize: [260, 76]}, children: [{repeat: 24, use: Kit/UI/IconButton, label: "Skin ${i}"}]}
)");
    Scene::LoadNow("Popup");
    game.Frame();
}

void CanvasIdle(benchmark::State& state) {
    BenchEngine game;
    ShowPopup(game);
    for (auto _ : state) game.Frame();
}
BENCHMARK(CanvasIdle)->Name("Canvas/idle")->Unit(benchmark::kMicrosecond);

void CanvasDraw(benchmark::State& state) {
    // Declared before the engine, so that it is destroyed after it.
    const GlSurface surface{{1280, 720}};
    BenchEngine game;
    ShowPopup(game);
    game.engine.Draw();
    for (auto _ : state) {
        game.engine.Draw();
        // Without this wait the loop would time only the handing over of the drawing commands.
        surface.Finish();
    }
}
BENCHMARK(CanvasDraw)->Name("Canvas/draw")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
