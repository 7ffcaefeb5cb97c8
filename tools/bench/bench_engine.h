#pragma once

#include <fstream>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/temporary_folder.h"
#include "engine/platform/device.h"

/// An engine with the game's classes and content and an empty scene, for one benchmark.
class BenchEngine {
public:
    void Frame() { engine.Frame(1.0 / 60); }
    /// Makes a scene that `Scene::LoadNow` finds.
    void WriteScene(const std::string& name, const std::string& yaml) {
        std::filesystem::create_directories(data.Path() / "Scenes");
        std::ofstream{data.Path() / "Scenes" / (name + ".yaml")} << yaml;
    }

    SimulatedDevice device;

private:
    EngineOptions Options() {
        EngineOptions options = Game::DefaultOptions();
        options.device = &device;
        options.dataFolder = data.Path();
        options.contentRoots.insert(options.contentRoots.begin(), data.Path());
        return options;
    }

    TemporaryFolder data;

public:
    Engine engine{Options()};
};
