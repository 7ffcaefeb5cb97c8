#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/prefs.h"

/// Reads a damaged save page by page, for the rows that SQLite no longer reaches through its tree. It trusts no byte of
/// the files: every count and offset is checked against the page that it is on.
namespace PrefsPages {

/// The rows of every page that reads as part of a table of two columns whose first is a text, as the file and the
/// committed part of its log `wal` hold them. Where two pages hold one key, the row on the lower page is kept: which of
/// them was written later cannot be told.
Prefs::Values Rows(const std::filesystem::path& file, const std::filesystem::path& wal);

/// A stored number as the game reads it, or none when it does not fit.
std::optional<Prefs::Stored> StoredOf(int64_t number);
std::optional<Prefs::Stored> StoredOf(double number);

}  // namespace PrefsPages
