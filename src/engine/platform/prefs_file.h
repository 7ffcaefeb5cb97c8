#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/prefs.h"

struct sqlite3;

/// The SQLite database behind `Prefs`.
class PrefsFile {
public:
    /// How the values in memory differ from those in the file.
    struct Changes {
        bool wiped = false;
        std::set<std::string, std::less<>> keys;

        bool Any() const { return wiped || !keys.empty(); }
    };

    explicit PrefsFile(std::filesystem::path file) : path(std::move(file)) {}

    /// A file that fails SQLite's check, or holds anything but the one table written here, is damaged: it is moved
    /// aside, and what could still be read from it is given back and added to `unsaved`, for a new file. One that
    /// cannot be read is not written in this run either.
    Prefs::Values Read(Changes& unsaved);
    /// One transaction, which survives the process. False when it failed and left the file as it was.
    bool Write(const Prefs::Values& values, const Changes& changes);
    /// Makes what was written survive a power cut too.
    void Flush();
    /// Why the last write failed.
    const std::string& Problem() const { return problem; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // Each of these answers an SQLite result code.
    int Open(const char* uriQuery, int flags, const char* setUp);
    int OpenForWriting();
    /// Checks the file, then reads it.
    int Load(const char* uriQuery, int flags, const char* setUp, Prefs::Values& values);
    /// SQLite's own check of every page, and of the tables. `written` tells whether the file has ours yet.
    int Inspect(bool& written);
    /// Corrupt unless the file has the one table written here, or nothing yet. `written` tells which.
    int InspectSchema(bool& written) const;
    int ReadRows(Prefs::Values& values);
    int WriteRows(const Prefs::Values& values, const Changes& changes);
    int Run(const char* sql);

    /// As much as the damaged file still gives.
    Prefs::Values Salvage() const;
    bool MoveAside(size_t salvaged);
    std::filesystem::path Beside(std::string_view suffix) const { return path.string() + std::string{suffix}; }

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    std::string problem;
    bool unreadable = false;
};
