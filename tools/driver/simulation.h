#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/temporary_folder.h"
#include "check/content_check.h"
#include "driver/tour.h"
#include "driver/whereabouts.h"
#include "engine/content/value.h"
#include "engine/platform/window.h"

struct DriveOptions {
    std::filesystem::path dataFolder;            ///< Empty for a temporary one.
    std::vector<std::filesystem::path> content;  ///< Searched before the game's own.
    std::filesystem::path settingsFile;
    std::string scene{Game::FirstScene};
    uint64_t seed = 1;
    int framesPerSecond = 60;
    glm::ivec2 size{1280, 720};
    bool draw = false;  ///< Draw every frame, not only for a shot.
};

/// The whole game on a simulated device and clock.
class Simulation : public Referable {
public:
    /// Throws a `ContentError` when any of the content is faulty.
    explicit Simulation(DriveOptions driveOptions);

    /// Milliseconds of this machine's time.
    struct FrameCost {
        double logic = 0, whole = 0;
    };
    FrameCost Step();
    GlSurface::Picture Shot();

    const DriveOptions options;
    SimulatedDevice device;
    Census census;
    Whereabouts whereabouts;
    Tour tour{*this};
    std::vector<Value> events;  ///< What has reached the analytics back end and was not yet asked for.

private:
    void Draw();

    TemporaryFolder scratch;
    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<Engine> engine;
};
