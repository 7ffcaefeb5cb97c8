/*
 * Each entry becomes one line of JSON, stamped with the UTC time and appended to a file in the
 * data folder. A file about to outgrow its limit is first renamed to ".old".
 */
#include "sdk/journal.h"

#include <fstream>

#include "engine/platform/application.h"

namespace Sdk {

Journal::Journal(std::string_view fileName) : file(Application::DataFolder() / fileName) {}

void Journal::Append(std::vector<Value::Entry> fields) const {
    fields.emplace(fields.begin(), "time", Value::OfText(DateTime::UtcNow().ToIso8601()));
    const std::string line = Value::OfMap(std::move(fields)).ToJson() + '\n';

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A file that does not exist yet sets the error, which skips the renaming.
    if (!error && size + line.size() > MaxBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
        // If the renaming fails, the entry is dropped rather than letting the file outgrow its
        // limit.
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace Sdk
