/*
 * Runs the driver as a process: options are parsed into DriveOptions, then each line of standard
 * input that is not blank goes through Execute and its answer is written to standard output as
 * JSON. A command answered with an error does not end the loop, but makes the exit status 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/commands.h"
#include "driver/simulation.h"

int main(int argc, char** argv) {
    DriveOptions options;
    std::string size = "1280x720";

    CLI::App commandLine{"Runs Lumo Parkour without a display, by commands on standard input; see docs/driver.md."};
    commandLine.add_option("--data", options.dataFolder, "Keep saved progress in this folder")->type_name("DIR");
    commandLine.add_option("--content", options.content, "Look for content here first")->check(CLI::ExistingDirectory);
    commandLine.add_option("--settings", options.settingsFile, "Override content/settings.yaml")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--scene", options.scene, "Start in this scene")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    commandLine.add_option("--fps", options.framesPerSecond, "Frames a second")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    commandLine.add_option("--size", size, "The screen's size")
        ->capture_default_str()
        ->check([](const std::string& text) { return Game::ParseSize(text) ? "" : "expected WIDTHxHEIGHT"; });
    commandLine.add_flag("--draw", options.draw, "Draw every frame");
    CLI11_PARSE(commandLine, argc, argv);
    // The check on --size has already rejected text that ParseSize cannot read. The default does
    // not pass through that check, so it has to be a valid size itself.
    options.size = *Game::ParseSize(size);

    return Game::RunReportingFailure([&] {
        Simulation game{options};
        int status = 0;
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == line.npos) continue;
            const Value answer = Execute(game, line);
            if (answer.Find("error")) status = 1;
            // Flushed after each answer, since a program that drives this through a pipe may wait
            // for it before sending more.
            std::cout << answer.ToJson() << '\n' << std::flush;
        }
        return status;
    });
}
