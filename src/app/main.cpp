/*
 * Reads the command line, then opens a window, builds an engine on it, starts the game and runs
 * until the window's loop returns. All of that work happens inside RunReportingFailure, so an
 * exception from the window or the engine also becomes an error line and an exit status.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
    std::string dataFolder, settingsFile, size = "1280x720";
    bool fullscreen = false;

    CLI::App commandLine{"Lumo Parkour: run, jump and climb through three chapters of rooms."};
    commandLine.add_option("--data", dataFolder, "Keep saved progress in this folder")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "Override content/settings.yaml")->check(CLI::ExistingFile);
    // An empty text from the check means that the value is accepted; any other text is the error
    // shown to the user.
    commandLine.add_option("--size", size, "The window's size")
        ->capture_default_str()
        ->check([](const std::string& text) { return Game::ParseSize(text) ? "" : "expected WIDTHxHEIGHT"; });
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // Returns from main by itself when the arguments are wrong or only help was asked for.
    CLI11_PARSE(commandLine, argc, argv);

    return Game::RunReportingFailure([&] {
        // The optional can be dereferenced without a test: the option's check has refused
        // unreadable sizes, and the default one parses. The window is declared before the engine,
        // so it is destroyed after it, which matters because the options point to it.
        Window window{"Lumo Parkour", *Game::ParseSize(size), fullscreen};
        EngineOptions options = Game::DefaultOptions();
        options.device = &window;
        options.dataFolder =
            dataFolder.empty() ? PreferenceFolder("Lumo", "Parkour") : std::filesystem::path{dataFolder};
        options.settingsFile = settingsFile;
        options.seed = std::random_device{}();
        options.sound = SoundOutput::Speakers;

        Engine engine{options};
        Game::Start();
        window.Run(engine);
        return 0;
    });
}
