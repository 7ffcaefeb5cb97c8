#include "bench_engine.h"
#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/platform/window.h"
#include "world/flow/world_loader.h"

namespace {

/// From nothing to the first finished picture, as a window shows it, but for the loading of the program itself.
void LaunchFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        GlSurface surface{{1280, 720}};
        BenchEngine game;
        Game::Start();
        game.engine.Frame(0);
        game.engine.DrawCanvas();
        surface.Finish();
    }
}
BENCHMARK(LaunchFirstFrame)->Name("Launch/firstFrame")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// All the frames of a first change to that chapter's world: reading its files, building it and baking.
void LoadWorld(benchmark::State& state) {
    BenchEngine game;
    Game::Start();
    WorldLoaderC_VKT& loader = *WorldLoaderC_VKT::Ins();
    const bool isFirst = state.range(0) == 0;
    while (!isFirst && !loader.IsInitialized()) game.Frame();

    for (auto _ : state) {
        if (!isFirst) loader.LoadWorld(*DataManagerC_VKT::Ins()->Worlds->Datas[state.range(0)]);
        for (int frame = 0; frame < 180; ++frame) game.Frame();
    }
    if (!loader.IsInitialized() ||
        loader.CurrentWorld() != DataManagerC_VKT::Ins()->Worlds->Datas[state.range(0)].Get())
        state.SkipWithError("the world did not load");
}
BENCHMARK(LoadWorld)->Name("Load/world")->DenseRange(0, 2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
