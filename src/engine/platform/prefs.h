#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The saved values: read from memory, and kept in prefs.db in the data folder.
///
/// All the writes of one frame are stored together or not at all. A key that holds another type reads as the default.
namespace Prefs {

using Stored = std::variant<int, float, std::string>;
using Values = std::map<std::string, Stored, std::less<>>;

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
/// A value that is not finite deletes the key.
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string defaultValue = {});
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
const Values& All();

/// Makes this frame's writes, and all before them, survive a power cut and a damaged log, when the frame ends. For the
/// moments that matter to a player: it writes what the log holds into the file, and waits for the disk twice.
void MakeDurable();

}  // namespace Prefs
