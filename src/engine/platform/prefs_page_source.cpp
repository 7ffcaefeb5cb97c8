#include "engine/platform/prefs_page_source.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace PrefsPages {
namespace {

constexpr std::string_view FileMagic{"SQLite format 3\0", 16};
/// What SQLite gives a new file, and so every save: for a file whose header is gone.
constexpr uint32_t DefaultPageSize = 4096;
/// The least room for content that SQLite leaves on a page; a header that reserves more is damaged.
constexpr uint32_t LeastUsable = 480;
constexpr size_t LogHeaderBytes = 32, FrameHeaderBytes = 24;
constexpr uint32_t LogMagic = 0x377F0682;  ///< Its last bit tells whether the checksums read words big-endian.

bool IsPageSize(uint64_t size) { return size >= 512 && size <= 65536 && std::has_single_bit(size); }

/// The log's running checksum, over pairs of 32-bit words.
void AddToChecksum(std::span<const uint8_t> bytes, bool bigEndian, uint64_t (&sums)[2]) {
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[at + i]} << 8 * (bigEndian ? 3 - i : i);
        return value;
    };
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sums[0] = (sums[0] + word(at) + sums[1]) & 0xFFFFFFFF;
        sums[1] = (sums[1] + word(at + 4) + sums[0]) & 0xFFFFFFFF;
    }
}

/// How many of the bytes could be read.
size_t ReadInto(std::istream& from, std::streamoff at, std::span<uint8_t> bytes) {
    from.clear();
    from.seekg(at);
    from.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return from.gcount();
}

}  // namespace

uint64_t BigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

PageSource::PageSource(const std::filesystem::path& fileName, const std::filesystem::path& wal)
    : file(fileName, std::ios::binary) {
    ReadLog(wal);
    std::array<uint8_t, FileHeaderBytes> header{};
    const auto logged = frames.find(1);
    ReadInto(logged == frames.end() ? file : log, logged == frames.end() ? 0 : logged->second, header);
    const bool whole = std::equal(FileMagic.begin(), FileMagic.end(), header.begin());
    uint64_t size = BigEndian(header, 16, 2);
    if (size == 1) size = 65536;
    // A log for pages of another size is not this file's, as SQLite sees it.
    if (whole && IsPageSize(size) && pageSize && pageSize != size) frames.clear();
    if (frames.empty()) pageSize = whole && IsPageSize(size) ? size : DefaultPageSize;
    const uint8_t reserved = header[20];
    usable = pageSize - (whole && pageSize - reserved >= LeastUsable ? reserved : 0);

    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(fileName, error);
    filePages = error ? 0 : (bytes + pageSize - 1) / pageSize;
    pagesBeyondFile = std::ranges::count_if(frames, [this](const auto& frame) { return frame.first > filePages; });
}

std::vector<uint32_t> PageSource::Numbers() const {
    std::vector<uint32_t> numbers;
    for (uint64_t number = 1; number <= filePages; ++number) numbers.push_back(static_cast<uint32_t>(number));
    for (const auto& [number, at] : frames) {
        if (number > filePages) numbers.push_back(number);
    }
    return numbers;
}

size_t PageSource::Read(uint32_t number, std::vector<uint8_t>& page) {
    page.assign(pageSize, 0);
    const auto logged = frames.find(number);
    if (logged != frames.end()) return ReadInto(log, logged->second, page);
    return ReadInto(file, std::streamoff{number - 1} * pageSize, page);
}

void PageSource::ReadLog(const std::filesystem::path& wal) {
    log.open(wal, std::ios::binary);
    std::array<uint8_t, LogHeaderBytes> header{};
    if (ReadInto(log, 0, header) < header.size()) return;
    const uint64_t magic = BigEndian(header, 0, 4), size = BigEndian(header, 8, 4);
    if ((magic & ~uint64_t{1}) != LogMagic || !IsPageSize(size)) return;
    const bool bigEndian = magic & 1;
    uint64_t sums[2] = {};
    AddToChecksum(std::span{header}.first(24), bigEndian, sums);
    if (sums[0] != BigEndian(header, 24, 4) || sums[1] != BigEndian(header, 28, 4)) return;

    // As SQLite replays it: frames in order while their salts and checksums hold, and only up to the last commit.
    std::vector<uint8_t> frame(FrameHeaderBytes + size);
    std::map<uint32_t, std::streamoff> uncommitted;
    for (std::streamoff at = LogHeaderBytes; ReadInto(log, at, frame) == frame.size(); at += std::ssize(frame)) {
        const std::span<const uint8_t> bytes = frame;
        if (!std::equal(header.begin() + 16, header.end() - 8, frame.begin() + 8)) break;
        AddToChecksum(bytes.first(8), bigEndian, sums);
        AddToChecksum(bytes.subspan(FrameHeaderBytes), bigEndian, sums);
        if (sums[0] != BigEndian(bytes, 16, 4) || sums[1] != BigEndian(bytes, 20, 4)) break;
        const auto number = static_cast<uint32_t>(BigEndian(bytes, 0, 4));
        if (number == 0) break;
        uncommitted[number] = at + FrameHeaderBytes;
        const bool commits = BigEndian(bytes, 4, 4) != 0;
        if (commits) {
            for (const auto& [page, offset] : uncommitted) frames.insert_or_assign(page, offset);
            uncommitted.clear();
        }
    }
    if (!frames.empty()) pageSize = static_cast<uint32_t>(size);
}

}  // namespace PrefsPages
