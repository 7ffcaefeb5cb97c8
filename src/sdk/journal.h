#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

namespace Sdk {

/// A file of JSON lines in the data folder. When it is full it replaces "<name>.old" and a new one begins.
/// A line that cannot be written is dropped.
class Journal {
public:
    static constexpr uintmax_t MaxBytes = 256 * 1024;

    explicit Journal(std::string_view fileName);

    /// One line: the time, then these fields.
    void Append(std::vector<Value::Entry> fields) const;

private:
    std::filesystem::path file;
};

}  // namespace Sdk
