#include "engine/platform/prefs_file.h"

#include <optional>
#include <ranges>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/platform/prefs_pages.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string UriOf(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) uri += fmt::format("%{:02X}", c);
    return uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string{};
}

std::optional<Prefs::Stored> ValueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return TextAt(row, column);
    if (type == SQLITE_INTEGER) return PrefsPages::StoredOf(static_cast<int64_t>(sqlite3_column_int64(row, column)));
    if (type == SQLITE_FLOAT) return PrefsPages::StoredOf(sqlite3_column_double(row, column));
    return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// A plain error is a schema that this SQLite cannot read.
bool IsDamage(int result) { return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR; }

/// The only thing that a save holds, as SQLite keeps its text.
constexpr std::string_view Table = "prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

std::string SetUp() {
    return fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS {}", Table);
}

int Run(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

/// Writes each of `keys` as `values` has it, or deletes it when it has none.
int WriteRows(sqlite3* database, const Prefs::Values& values, const auto& keys) {
    const Statement put = Prepare(database, "REPLACE INTO prefs VALUES (?, ?)");
    const Statement remove = Prepare(database, "DELETE FROM prefs WHERE key = ?");
    if (!put || !remove) return SQLITE_ERROR;

    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        sqlite3_stmt* statement = entry == values.end() ? remove.get() : put.get();
        Bind(statement, 1, key);
        if (entry != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
        sqlite3_step(statement);
        if (const int result = sqlite3_reset(statement)) return result;
    }
    return SQLITE_OK;
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

Prefs::Values PrefsFile::Read() {
    FinishSalvage();
    Prefs::Values values;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return values;

    int result = Load("", SQLITE_OPEN_READWRITE, "", values);
    if (result == SQLITE_OK) result = Run(SetUp().c_str());
    if (result == SQLITE_OK) return values;

    if (!IsDamage(result)) {
        // A full disk has no room for the log's shared index, and a read-only one none for the log itself.
        int fallback = Load("", SQLITE_OPEN_READWRITE, "PRAGMA locking_mode = EXCLUSIVE", values);
        if (fallback != SQLITE_OK && !IsDamage(fallback)) {
            fallback = Load("?immutable=1", SQLITE_OPEN_READONLY, "", values);
        }
        if (!IsDamage(fallback)) {
            database.reset();
            unreadable = fallback != SQLITE_OK && std::filesystem::file_size(path, ignored) != 0;
            if (unreadable) problem = sqlite3_errstr(result);
            return values;
        }
        result = fallback;
    }

    values = Salvage();
    // As found: closing must not copy the log into it.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
    const int written = WriteCopy(values);
    unreadable = written != SQLITE_OK || !Replace(values.size());
    if (unreadable) problem = sqlite3_errstr(written != SQLITE_OK ? written : result);
    return values;
}

bool PrefsFile::Write(const Prefs::Values& values, const Changes& changes) {
    if (unreadable) return false;
    int result = database ? SQLITE_OK : OpenForWriting();
    if (result == SQLITE_OK) result = Run(changes.wiped ? "BEGIN IMMEDIATE; DELETE FROM prefs" : "BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = WriteRows(database.get(), values, changes.keys);
    if (result == SQLITE_OK) result = Run("COMMIT");
    if (result == SQLITE_OK) return true;

    problem = sqlite3_errstr(result);
    database.reset();  // Rolls back.
    return false;
}

void PrefsFile::Flush() {
    if (database) sqlite3_wal_checkpoint(database.get(), nullptr);
}

int PrefsFile::Open(const char* uriQuery, int flags, const char* setUp) {
    database.reset();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2((UriOf(path) + uriQuery).c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    return result == SQLITE_OK ? Run(setUp) : result;
}

int PrefsFile::OpenForWriting() {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return Open("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SetUp().c_str());
}

int PrefsFile::Load(const char* uriQuery, int flags, const char* setUp, Prefs::Values& values) {
    bool written = false;
    int result = Open(uriQuery, flags, setUp);
    if (result == SQLITE_OK) result = Inspect(written);
    if (result == SQLITE_OK && written) result = ReadRows(values);
    return result;
}

int PrefsFile::Inspect(bool& written) {
    const Statement check = Prepare(database.get(), "PRAGMA integrity_check");
    if (!check) return sqlite3_errcode(database.get());
    int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    if (TextAt(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    return InspectSchema(written);
}

int PrefsFile::InspectSchema(bool& written) const {
    // Another shape of table, a view or a trigger would make writes fail, or lose them. A file that SQLite made but
    // that was never written holds nothing.
    const Statement schema = Prepare(database.get(), "SELECT sql FROM sqlite_schema");
    if (!schema) return sqlite3_errcode(database.get());
    const std::string expected = fmt::format("CREATE TABLE {}", Table);
    written = false;
    int result;
    while ((result = sqlite3_step(schema.get())) == SQLITE_ROW) {
        if (std::exchange(written, true) || TextAt(schema.get(), 0) != expected) return SQLITE_CORRUPT;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PrefsFile::ReadRows(Prefs::Values& values) {
    const Statement select = Prepare(database.get(), "SELECT key, value FROM prefs");
    if (!select) return sqlite3_errcode(database.get());

    Prefs::Values rows;
    int result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto value = ValueAt(select.get(), 1)) rows.emplace(TextAt(select.get(), 0), std::move(*value));
    }
    if (result != SQLITE_DONE) return result;
    values = std::move(rows);
    return SQLITE_OK;
}

int PrefsFile::Run(const char* sql) { return ::Run(database.get(), sql); }

Prefs::Values PrefsFile::Salvage() const {
    Prefs::Values rows, fromPages = PrefsPages::Rows(path, Beside("-wal"));
    bool isOurs = false;
    if (database) {
        // So that a schema that does not add up, such as one of more pages than the file has, is read all the same.
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
        bool written = false;
        isOurs = InspectSchema(written) == SQLITE_OK && written;
        // A scan stops at the damage; one from the other end gets the rows beyond it. In a table without a key the
        // later of two rows was written later.
        for (const bool laterWins : {true, false}) {
            const Statement select =
                Prepare(database.get(),
                        laterWins ? "SELECT key, value FROM prefs" : "SELECT key, value FROM prefs ORDER BY key DESC");
            while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
                if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) continue;
                auto value = ValueAt(select.get(), 1);
                if (!value) continue;
                if (laterWins) {
                    rows.insert_or_assign(TextAt(select.get(), 0), std::move(*value));
                } else {
                    rows.emplace(TextAt(select.get(), 0), std::move(*value));
                }
            }
        }
    }
    // SQLite reads what is missing from a file cut short as zeros, and may find rows in them: a row of the one table
    // written here is real only if a whole page holds it.
    if (isOurs) std::erase_if(rows, [&](const auto& row) { return !fromPages.contains(row.first); });
    // What SQLite read wins, as it knows which pages are current; then the pages that its tree no longer leads to.
    rows.merge(fromPages);
    return rows;
}

int PrefsFile::WriteCopy(const Prefs::Values& values) {
    const std::filesystem::path copy = Beside(".salvage");
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(UriOf(copy).c_str(), &opened,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Closer> writing{opened};
    // No log: until the copy has taken the damaged file's place, it counts for nothing, whole or not.
    const std::string setUp =
        fmt::format("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL; CREATE TABLE {}; BEGIN", Table);
    if (result == SQLITE_OK) result = ::Run(opened, setUp.c_str());
    if (result == SQLITE_OK) result = WriteRows(opened, values, std::views::keys(values));
    if (result == SQLITE_OK) result = ::Run(opened, "COMMIT");
    return result;
}
