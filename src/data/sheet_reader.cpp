/*
 * Fetches one sheet of a spreadsheet over the web and turns the JSON answer into rows of text
 * cells. ReadFromSheet builds the link from the settings and starts the request; when the response
 * arrives, ReadAnswer checks and logs it, and the callback gets the sheet or nothing. Lookups then
 * scan the rows by their first cell.
 */
#include "data/sheet_reader.h"

#include "engine/content/json.h"
#include "engine/content/settings.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/web.h"
#include "framework/core/lumo_logger.h"

using namespace LumoExtension;

namespace {

// For "  Gold \n" the first kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters remain.
// A cell of blanks alone becomes empty, which also keeps npos out of substr.
std::string Trimmed(const std::string& cell) {
    constexpr char Blanks[] = " \t\r\n\f\v";
    const size_t first = cell.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(Blanks) - first + 1);
}

std::optional<SheetData> ReadAnswer(const std::string& sheetName, const Web::Response& response) {
    std::optional<SheetData> sheet = response.Succeeded() ? Json::Read<SheetData>(response.text) : std::nullopt;
    // The answer for a blank sheet has no values, but it still has its range.
    if (!sheet || (sheet->range.empty() && sheet->values.empty())) {
        Log::Error("Sheet {} could not be read: {}", sheetName,
                   response.Succeeded() ? "The answer is no values record" : response.problem);
        return std::nullopt;
    }
    for (const auto& row : sheet->values) {
        // Shorter rows are skipped because both cells are indexed.
        if (row.size() >= 2) LumoLogger::Log("[Sheet value] " + row[0] + ": " + row[1], LumoLogger::Yellow);
    }
    Log::Info("Received sheet {}", sheetName);
    return sheet;
}

}  // namespace

void SheetSettings::Describe(Fields<SheetSettings>& fields) {
    fields.Add("url", &SheetSettings::url);
    // An empty address passes, so a project that does not use sheets can leave it out.
    fields.Check("url", Web::PageRule,
                 [](const SheetSettings& settings) { return settings.url.empty() || !Web::PageRefusal(settings.url); });
}

void SheetData::Describe(Fields<SheetData>& fields) {
    fields.Add("range", &SheetData::range);
    fields.Add("majorDimension", &SheetData::majorDimension);
    fields.Add("values", &SheetData::values);
}

std::string SheetData::GetValue(std::string_view key) const {
    for (const auto& row : values) {
        // Only the cell is trimmed, so a key passed with blanks around it matches nothing. A blank
        // second cell ends the search as well, and its empty result looks the same as a missing
        // key.
        if (row.size() >= 2 && Trimmed(row[0]) == key) return Trimmed(row[1]);
    }
    return {};
}

std::vector<std::string> SheetData::GetValues(std::string_view key) const {
    std::vector<std::string> cells;
    for (const auto& row : values) {
        // With the rows {hp, 1, 2}, {hp, 3} and {hp, 4, ""}, the second is skipped and the result
        // is 1, 2, 4 and an empty cell: blanks keep their place.
        if (row.size() < 3 || Trimmed(row[0]) != key) continue;
        std::transform(row.begin() + 1, row.end(), std::back_inserter(cells), Trimmed);
    }
    return cells;
}

namespace SheetReader {

std::string GetLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName) {
    // The parts are escaped because a sheet's name may hold spaces or slashes, which would
    // otherwise change the path.
    return fmt::format("{}/v4/spreadsheets/{}/values/{}?key={}", Settings::Section<SheetSettings>("spreadsheets").url,
                       Web::Escape(sheetID), Web::Escape(sheetName), Web::Escape(apiKey));
}

void OpenLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName) {
    Application::OpenUrl(GetLink(apiKey, sheetID, sheetName));
}

void ReadFromSheet(const Referable* owner, std::string_view apiKey, std::string_view sheetID,
                   const std::string& sheetName, std::function<void(const std::optional<SheetData>&)> callback) {
    // Logs the sheet's name instead of the link, which contains the key.
    Log::Info("Requesting sheet {}", sheetName);
    // The name and the callback are captured by value, since the answer can arrive after this call
    // has returned.
    Web::Get(owner, GetLink(apiKey, sheetID, sheetName),
             [sheetName, callback = std::move(callback)](const Web::Response& response) {
                 Invoke(callback, ReadAnswer(sheetName, response));
             });
}

}  // namespace SheetReader
