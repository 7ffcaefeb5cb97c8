#pragma once

#include <filesystem>
#include <functional>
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

    /// The steps of putting a new file in the place of a damaged one, in their order. A kill after any of them leaves
    /// files that the next `Read` finishes with.
    enum class SalvageStep { Written, DamagedAside, LogAside, InPlace };

    /// `afterStep` hears each step of a salvage once it is done.
    explicit PrefsFile(std::filesystem::path file, std::function<void(SalvageStep)> afterStep = {})
        : path(std::move(file)), afterStep(std::move(afterStep)) {}

    /// A file that fails SQLite's check, or holds anything but the one table written here, is damaged: what can still
    /// be read from it is written to a new file, which takes its place once it is whole on the disk, and the damaged
    /// file is moved aside with its log. One that cannot be read, or replaced, is not written in this run either.
    Prefs::Values Read();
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
    int Run(const char* sql);

    /// As much as the damaged file still gives.
    Prefs::Values Salvage() const;
    /// Writes the rows into a file of their own, beside the damaged one.
    int WriteCopy(const Prefs::Values& values);
    /// Makes the copy survive a power cut, then puts it in the damaged file's place, which is kept aside with its log.
    /// False when the damaged file is still in its place, or nothing is.
    bool Replace(size_t salvaged);
    /// What a salvage that was cut short left: a copy that is not known to be whole is dropped, and one that is takes
    /// the place that the damaged file left. One that cannot is kept for the next start, and nothing is written in this
    /// run.
    void FinishSalvage();
    /// Moves the log that belongs to the damaged file beside it, now at `aside`, and drops its index. False when a log
    /// is still in the way.
    bool MoveLogAside(const std::filesystem::path& aside) const;
    std::filesystem::path Beside(std::string_view suffix) const { return path.string() + std::string{suffix}; }
    void Stepped(SalvageStep step) const;

    std::filesystem::path path;
    std::function<void(SalvageStep)> afterStep;
    std::unique_ptr<sqlite3, Closer> database;
    std::string problem;
    bool unreadable = false;
};
