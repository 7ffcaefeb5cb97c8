#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"

/// The console. Lines go to standard error and may hold colour tags: `<color=#RRGGBB>text</color>`.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Error lines since the engine started.
int ErrorCount();

/// Turns colour tags into terminal colours, or drops them.
std::string RenderTags(std::string_view line, bool terminal);

/// Hears every line as it was written, tags included.
inline Event<Level, std::string_view> OnLine;

}  // namespace Log
