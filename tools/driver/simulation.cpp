/*
 * Runs the whole game on a simulated device, one fixed time step after another. The constructor
 * turns the drive options into engine options, builds the engine, checks the content, starts
 * collecting analytics events and only then starts the first scene. A step updates the
 * whereabouts, runs one frame and draws it only if the options ask for that, while a shot draws in
 * any case.
 */
#include "driver/simulation.h"

#include <chrono>

#include "sdk/analytics.h"

Simulation::Simulation(DriveOptions driveOptions) : options(std::move(driveOptions)) {
    device.screen = options.size;
    device.refreshRate = options.framesPerSecond;

    EngineOptions setUp = Game::DefaultOptions();
    setUp.device = &device;
    setUp.dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
    setUp.settingsFile = options.settingsFile;
    setUp.seed = options.seed;
    setUp.contentRoots.insert(setUp.contentRoots.begin(), options.content.begin(), options.content.end());

    engine = std::make_unique<Engine>(setUp);
    census = CheckContent();
    Sdk::Analytics().OnEvent.Subscribe(this, [this](const std::string& name, const Value& params) {
        events.push_back(Value::OfMap({{"name", Value::OfText(name)}, {"params", params}}));
    });
    Game::Start(options.scene);
}

Simulation::FrameCost Simulation::Step() {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    whereabouts.Look();
    // The clock advances by a fixed share, 1/60 s at 60 frames per second, however long the frame
    // takes to compute.
    engine->Frame(1.0 / options.framesPerSecond);
    const double logic = elapsed();
    if (options.draw) Draw();
    return {logic, elapsed()};
}

GlSurface::Picture Simulation::Shot() {
    Draw();
    return surface->Capture();
}

void Simulation::Draw() {
    // Made at the first draw, so a run without drawing or shots creates no surface.
    if (!surface) surface = std::make_unique<GlSurface>(options.size);
    engine->Draw();
    surface->Finish();
}
