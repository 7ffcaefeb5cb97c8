#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

template <class T>
class Fields;

/// The cells of one sheet. The first cell of a row is its key; cells are trimmed when they are looked up.
struct SheetData {
    static void Describe(Fields<SheetData>& fields);

    /// The second cell of the first row with that key that has one; otherwise empty.
    std::string GetValue(std::string_view key) const;
    /// The cells after the key, of all its rows that have at least two of them.
    std::vector<std::string> GetValues(std::string_view key) const;

    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;
};

/// The "spreadsheets" settings.
struct SheetSettings {
    static void Describe(Fields<SheetSettings>& fields);

    std::string url;  ///< The service's base address.
};

/// A tool for filling data from a shared spreadsheet, at the service that the "spreadsheets" settings name.
namespace SheetReader {

/// It holds the key, so it must not be logged.
std::string GetLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);
void OpenLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);
/// The callback gets none, after an error line, when the sheet cannot be read.
void ReadFromSheet(const Referable* owner, std::string_view apiKey, std::string_view sheetID,
                   const std::string& sheetName, std::function<void(const std::optional<SheetData>&)> callback);

}  // namespace SheetReader
