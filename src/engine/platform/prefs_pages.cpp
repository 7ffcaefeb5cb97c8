#include "engine/platform/prefs_pages.h"

#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/prefs_page_source.h"

namespace PrefsPages {
namespace {

using Bytes = std::span<const uint8_t>;
using Row = std::pair<std::string, Prefs::Stored>;

// The kinds of page that hold rows, by the first byte of their header. A table without row ids, such as the game's, is
// kept as an index, whose rows are on its inner pages too.
constexpr uint8_t IndexInner = 0x02, IndexLeaf = 0x0A, TableLeaf = 0x0D;

constexpr size_t LeafHeaderBytes = 8, InnerHeaderBytes = 12;
constexpr size_t PageLinkBytes = 4;  ///< An inner cell's child, and an overflow page's next one.

/// SQLite's variable-length integer: seven bits a byte, most significant first, and all eight of a ninth byte.
std::optional<uint64_t> Varint(Bytes bytes, size_t& at) {
    uint64_t value = 0;
    for (int index = 0; index < 9; ++index) {
        if (at >= bytes.size()) return std::nullopt;
        const uint8_t byte = bytes[at++];
        if (index == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
    return std::nullopt;
}

/// A column's value of that serial type at the start of `body`, and the bytes that it takes. None for a type that the
/// game never stores, or a value cut short.
std::optional<std::pair<std::optional<Prefs::Stored>, size_t>> ColumnOf(uint64_t type, Bytes body) {
    constexpr size_t IntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 7) {
        const size_t size = type == 7 ? 8 : IntegerBytes[type];
        if (body.size() < size) return std::nullopt;
        const uint64_t bits = BigEndian(body, 0, size);
        if (type == 7) return std::pair{StoredOf(std::bit_cast<double>(bits)), size};
        const int unused = 64 - 8 * static_cast<int>(size);
        return std::pair{StoredOf(static_cast<int64_t>(bits << unused) >> unused), size};
    }
    if (type == 8 || type == 9) return std::pair{StoredOf(static_cast<int64_t>(type - 8)), size_t{0}};
    if (type < 13 || type % 2 == 0) return std::nullopt;
    const uint64_t size = (type - 13) / 2;
    if (body.size() < size) return std::nullopt;
    return std::pair{Prefs::Stored{std::string(body.begin(), body.begin() + size)}, size};
}

/// A record of a text and a value.
std::optional<Row> RowOf(Bytes record) {
    size_t at = 0;
    const std::optional<uint64_t> headerSize = Varint(record, at);
    if (!headerSize || *headerSize > record.size() || *headerSize < at) return std::nullopt;
    const Bytes header = record.first(*headerSize);
    std::optional<uint64_t> types[2];
    for (std::optional<uint64_t>& type : types) {
        if (at >= header.size() || !(type = Varint(header, at))) return std::nullopt;
    }
    if (at != header.size() || *types[0] < 13 || *types[0] % 2 == 0) return std::nullopt;

    Bytes body = record.subspan(header.size());
    const auto key = ColumnOf(*types[0], body);
    if (!key) return std::nullopt;
    const auto value = ColumnOf(*types[1], body.subspan(key->second));
    if (!value || !value->first) return std::nullopt;
    return Row{std::get<std::string>(*key->first), *value->first};
}

/// A cell's record, with what overflows into other pages. None when it leads outside the file or into a page that
/// another cell took.
std::optional<std::vector<uint8_t>> PayloadOf(Bytes cell, bool inTable, PageSource& pages, std::set<uint32_t>& taken) {
    size_t at = 0;
    const std::optional<uint64_t> size = Varint(cell, at);
    if (!size || (inTable && !Varint(cell, at))) return std::nullopt;  // the row id, which the game does not use

    // How much stays in the cell, as the file format lays it down.
    const uint64_t usable = pages.Usable();
    const uint64_t most = inTable ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    const uint64_t least = (usable - 12) * 32 / 255 - 23;
    const uint64_t perPage = usable - PageLinkBytes;
    uint64_t local = *size;
    if (*size > most) {
        local = least + (*size - least) % perPage;
        if (local > most) local = least;
    }
    if (local > cell.size() - at) return std::nullopt;
    std::vector<uint8_t> payload(cell.begin() + at, cell.begin() + at + local);
    if (local == *size) return payload;
    if (cell.size() - at - local < PageLinkBytes || *size - local > pages.Count() * perPage) return std::nullopt;

    auto next = static_cast<uint32_t>(BigEndian(cell, at + local, PageLinkBytes));
    std::vector<uint8_t> page;
    while (payload.size() < *size) {
        if (!pages.Has(next) || !taken.insert(next).second) return std::nullopt;
        const size_t read = pages.Read(next, page);
        const size_t share = std::min<uint64_t>(perPage, *size - payload.size());
        if (read < PageLinkBytes + share) return std::nullopt;
        payload.insert(payload.end(), page.begin() + PageLinkBytes, page.begin() + PageLinkBytes + share);
        next = static_cast<uint32_t>(BigEndian(page, 0, PageLinkBytes));
    }
    return payload;
}

/// `page` holds what the file still has of it.
void ReadPage(Bytes page, size_t header, PageSource& pages, std::set<uint32_t>& taken, Prefs::Values& rows) {
    const Bytes usable = page.first(std::min(page.size(), pages.Usable()));
    if (header + InnerHeaderBytes > usable.size()) return;
    const uint8_t type = usable[header];
    if (type != IndexInner && type != IndexLeaf && type != TableLeaf) return;
    const size_t cells = BigEndian(usable, header + 3, 2);
    const size_t pointers = header + (type == IndexInner ? InnerHeaderBytes : LeafHeaderBytes);
    const size_t content = pointers + 2 * cells, child = type == IndexInner ? PageLinkBytes : 0;
    if (content > usable.size()) return;
    for (size_t cell = 0; cell < cells; ++cell) {
        const size_t at = BigEndian(usable, pointers + 2 * cell, 2) + child;
        if (at < content + child || at >= usable.size()) continue;
        const auto payload = PayloadOf(usable.subspan(at), type == TableLeaf, pages, taken);
        if (auto row = payload ? RowOf(*payload) : std::nullopt) rows.emplace(std::move(*row));
    }
}

}  // namespace

Prefs::Values Rows(const std::filesystem::path& file, const std::filesystem::path& wal) {
    PageSource pages{file, wal};
    Prefs::Values rows;
    std::set<uint32_t> taken;  ///< Overflow pages that a cell has read: each belongs to one cell at most.
    std::vector<uint8_t> page;
    for (const uint32_t number : pages.Numbers()) {
        const size_t read = pages.Read(number, page);
        ReadPage(std::span{page}.first(read), number == 1 ? FileHeaderBytes : 0, pages, taken, rows);
    }
    return rows;
}

std::optional<Prefs::Stored> StoredOf(int64_t number) {
    return std::in_range<int>(number) ? std::optional<Prefs::Stored>{static_cast<int>(number)} : std::nullopt;
}

std::optional<Prefs::Stored> StoredOf(double number) {
    const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? std::optional<Prefs::Stored>{static_cast<float>(number)} : std::nullopt;
}

}  // namespace PrefsPages
