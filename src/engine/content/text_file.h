#pragma once

#include <filesystem>
#include <string>

/// The whole of a text file that content or settings come from. Throws a `ContentError` that calls it `name` when it
/// is no regular file, is larger than any real one, or cannot be read. A pipe or a device is refused without waiting.
std::string ReadTextFile(const std::filesystem::path& file, const std::string& name);
