/*
 * Times frames in which 1000 or 10000 boxes each turn under an endless tween of their own.
 */
#include "bench_engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace {

void TickSpinning(benchmark::State& state) {
    BenchEngine game;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& box = Scene::Create("Box");
        box.SetPosition({i % 100 * 3, 0, i / 100 * 3});
        // Turns last 2 to 8 seconds, so the boxes fall out of step: box 250 takes 2 + 5 = 7.
        // Endless loops keep the number of running tweens constant.
        Tweens::LocalRotate(&box, box, {0, 360, 0}, 2 + i % 7, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1);
    }
    game.Frame();
    for (auto _ : state) game.Frame();
}
BENCHMARK(TickSpinning)->Name("Tick/spinning")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
