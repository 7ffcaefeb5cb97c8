#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <vector>

namespace PrefsPages {

/// The header of a whole file, which the first page begins with.
constexpr size_t FileHeaderBytes = 100;

/// `count` bytes at `at` as one unsigned number, most significant first. The caller checks that they are there.
uint64_t BigEndian(std::span<const uint8_t> bytes, size_t at, size_t count);

/// The pages of a database as SQLite would read them: the last committed frame of each page in the log, or else the
/// page in the file. A page size that neither tells is taken to be the one that SQLite gives a new file.
class PageSource {
public:
    PageSource(const std::filesystem::path& file, const std::filesystem::path& wal);

    /// The bytes of a page that hold content; those after them are reserved.
    size_t Usable() const { return usable; }
    /// How many pages there are, counted from 1.
    uint64_t Count() const { return filePages + pagesBeyondFile; }
    bool Has(uint32_t number) const { return (number >= 1 && number <= filePages) || frames.contains(number); }
    /// Every page, in order.
    std::vector<uint32_t> Numbers() const;
    /// Fills `page` with the page's bytes, and answers how many of them there are: fewer in a file that was cut short.
    size_t Read(uint32_t number, std::vector<uint8_t>& page);

private:
    void ReadLog(const std::filesystem::path& wal);

    std::ifstream file, log;
    uint32_t pageSize = 0;
    size_t usable = 0;
    uint64_t filePages = 0;
    uint64_t pagesBeyondFile = 0;               ///< Those that only the log holds.
    std::map<uint32_t, std::streamoff> frames;  ///< Where in the log each page's last committed copy is.
};

}  // namespace PrefsPages
