/*
 * Writes each line to standard error with its colour tags rendered, then hands the untouched line
 * to the `OnLine` listeners. Errors are counted before either, so a listener already sees the new
 * count.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/engine_local.h"
#include "engine/core/math.h"

namespace Log {
namespace {

constexpr std::string_view OpenTag = "<color=", CloseTag = "</color>";
EngineLocal<int> errorCount;

std::string TerminalColor(Color color) {
    // Rounds to the nearest level: 0.5 gives 127.5 and so 128.
    const auto level = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("\x1b[38;2;{};{};{}m", level(color.r), level(color.g), level(color.b));
}

}  // namespace

void Write(Level level, std::string_view line) {
    static const bool terminal = isatty(STDERR_FILENO);
    if (level == Level::Error) ++*errorCount;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, RenderTags(line, terminal)).c_str(), stderr);
    OnLine.Raise(level, line);
}

int ErrorCount() { return *errorCount; }

std::string RenderTags(std::string_view line, bool terminal) {
    std::string rendered;
    while (!line.empty()) {
        const size_t tagEnd = line.starts_with(OpenTag) ? line.find('>') : line.npos;
        // For "<color=#F00>", `tagEnd` is 11 and the four characters from 7 on, "#F00", are
        // parsed.
        const auto color =
            tagEnd == line.npos ? std::nullopt : Color::Parse(line.substr(OpenTag.size(), tagEnd - OpenTag.size()));
        if (color) {
            if (terminal) rendered += TerminalColor(*color);
            // The tag is dropped even when no terminal shows the colour.
            line.remove_prefix(tagEnd + 1);
        } else if (line.starts_with(CloseTag)) {
            if (terminal) rendered += "\x1b[0m";
            line.remove_prefix(CloseTag.size());
        } else {
            // A tag with an unreadable colour or no '>' ends up here and stays in the text,
            // character by character.
            rendered += line.front();
            line.remove_prefix(1);
        }
    }
    return rendered;
}

}  // namespace Log
