/*
 * Builds an engine on a simulated device and a temporary data folder, runs the content, level and
 * race checks in it, and answers 0 only if none finds anything.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "app/temporary_folder.h"
#include "check/content_check.h"
#include "check/level_rules.h"
#include "check/race_check.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

/// Checks the game's content, together with any folders of further content that the arguments name.
int main(int argc, char** argv) {
    return Game::RunReportingFailure([&] {
        SimulatedDevice device;
        const TemporaryFolder data;
        EngineOptions options = Game::DefaultOptions();
        options.device = &device;
        options.dataFolder = data.Path();
        // Folders from the arguments go ahead of the game's own roots; without arguments the range
        // is empty.
        options.contentRoots.insert(options.contentRoots.begin(), argv + 1, argv + argc);

        const Engine engine{options};
        int placed = 0;
        for (const auto& [name, count] : CheckContent()) placed += count;
        std::vector<std::string> broken = CheckLevelRules();
        // Comes last because it starts the game in this engine and changes the loaded scene.
        std::ranges::copy(CheckRaces(), std::back_inserter(broken));
        for (const std::string& rule : broken) Log::Error("{}", rule);
        // Broken rules have an exit code of their own.
        if (!broken.empty()) return 2;
        fmt::print("The content is sound: {} components and records.\n", placed);
        return 0;
    });
}
