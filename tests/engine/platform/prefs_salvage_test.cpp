/*
 * Damages saved preferences in known ways and checks that a restart brings back the rows that can
 * still be read. The fixture writes a large, predictable set of rows, quits the engine so that the
 * file can be changed from outside, and asks SQLite which pages hold what. One test compares the
 * number of rows recovered with the number on the damaged pages. The other kills a child process
 * after each step of the salvage and expects the next start to reach the same result as a salvage
 * that was not interrupted.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "support/stage.h"

using namespace testing;

namespace {

// ZeroPage and the cut-off calculation turn page numbers into file offsets with this, so it has to
// match the page size of the save.
constexpr std::streamoff PageSize = 4096;

class DamagedSaves : public Stage {
protected:
    static constexpr int LongEvery = 500;

    /// Rows of every kind that the game stores, some of them longer than a page.
    static Prefs::Values Rows(int count) {
        Prefs::Values rows;
        for (int key = 0; key < count; ++key) {
            const std::string name = fmt::format("key{:05}", key);
            // Picks keys 7, 507, 1007 and so on. Key 7 gets 12,295 letters, which is more than
            // three pages.
            if (key % LongEvery == 7) {
                rows.emplace(name, std::string(3 * PageSize + key, 'a' + key % 26));
            } else if (key % 3 == 0) {
                rows.emplace(name, fmt::format("text {}", key));
            } else {
                // Key 4 becomes the integer -996 and key 5 the float 2.5. Key 2 becomes 1.0, a
                // whole number that must still come back as a float.
                rows.emplace(name, key % 3 == 1 ? Prefs::Stored{key - 1000} : Prefs::Stored{key * 0.5f});
            }
        }
        return rows;
    }

    /// Saves them, in a fresh data folder, and quits.
    void Save(const Prefs::Values& rows) {
        // The engine must let go of the old save before its folder is removed. The second reset,
        // after the values are set, closes the new one so that a test can edit the file.
        engine.reset();
        std::filesystem::remove_all(options.dataFolder);
        Relaunch();
        for (const auto& [key, value] : rows) {
            std::visit(Overloaded{[&](int number) { Prefs::SetInt(key, number); },
                                  [&](float number) { Prefs::SetFloat(key, number); },
                                  [&](const std::string& text) { Prefs::SetString(key, text); }},
                       value);
        }
        engine.reset();
    }

    std::filesystem::path File(std::string_view suffix = "") const {
        return options.dataFolder / ("prefs.db" + std::string{suffix});
    }

    /// One number that SQLite answers about the save.
    int64_t Ask(const std::string& sql) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(File().c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sqlite3_errmsg(database);
        const int64_t answer = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return answer;
    }

    void Overwrite(std::streamoff at, const std::string& bytes) const {
        // Opening for both reading and writing keeps the existing contents; for writing alone it
        // would empty the file.
        std::fstream{File(), std::ios::in | std::ios::out | std::ios::binary}.seekp(at).write(bytes.data(),
                                                                                              std::ssize(bytes));
    }
    // SQLite counts pages from 1, so page 2 starts at byte 4096.
    void ZeroPage(int64_t page) const { Overwrite((page - 1) * PageSize, std::string(PageSize, '\0')); }

    /// The keys that come back wrong, or that were never saved.
    static std::vector<std::string> Wrong(const Prefs::Values& saved) {
        std::vector<std::string> wrong;
        for (const auto& [key, value] : Prefs::All()) {
            const auto entry = saved.find(key);
            // A key that is missing is not reported here, so callers check the number of rows as
            // well.
            if (entry == saved.end() || entry->second != value) wrong.push_back(key);
        }
        return wrong;
    }

    // Inherits the call operators of several lambdas, so that std::visit picks one by the type of
    // the value.
    template <class... F>
    struct Overloaded : F... {
        using F::operator()...;
    };

    static std::string Bytes(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream{file, std::ios::binary}.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream{file, std::ios::binary} << bytes;
    }

    /// Salvages the save in a process of its own, which is killed as soon as the salvage has taken that step.
    void SalvageAndBeKilledAfter(PrefsFile::SalvageStep step) {
        // The engine is shut down before the fork because an open SQLite connection must not be
        // carried into a child process.
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            Relaunch();
            PrefsFile file{File(), [step](PrefsFile::SalvageStep done) {
                               // SIGKILL cannot be caught, so no destructor or closing write
                               // tidies up after the step.
                               if (done == step) raise(SIGKILL);
                           }};
            file.Read();
            // Reached only if the step never came. The child leaves without running the rest of
            // the test, and the parent sees a normal exit and fails.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the salvage did not take its step";
        Relaunch();
    }
};

TEST_F(DamagedSaves, GiveBackEveryRowOfTheirWholePages) {
    const Prefs::Values saved = Rows(2032);
    Save(saved);
    // A table without row ids keeps rows on its inner pages too.
    const auto rowsOn = [&](const std::string& pages) {
        return static_cast<size_t>(Ask("SELECT sum(ncell) FROM dbstat WHERE name = 'prefs' AND pageno " + pages));
    };
    // Page numbers are read from the intact save and used again after each new Save, which relies
    // on the same rows being laid out the same way.
    const int64_t root = Ask("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
    const int64_t leaf = Ask("SELECT max(pageno) FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
    // The cut may fall inside a page. With 101 pages it lands at byte 330,956, and dividing by the
    // page size rounds down to the 80 pages that are still whole.
    const std::streamoff cutAt = file_size(File()) * 4 / 5;
    // A long row whose leaf is whole may have lost a page that it overflows into.
    const size_t longRows = saved.size() / LongEvery + 1;
    struct Case {
        const char* damage;
        std::function<void()> apply;
        size_t least, most;
    };
    const Case cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(File(), cutAt); },
         rowsOn(fmt::format("<= {}", cutAt / PageSize)) - longRows, saved.size() - 1},
        {"a page count in the header that is too large",
         [&] {
             // The four bytes are big-endian: 3 * 256 + 231 claims 999 pages. No row is touched,
             // so all of them must come back. The explicit length keeps the leading null bytes.
             Overwrite(28, std::string{"\0\0\3\xE7", 4});
         },
         saved.size(), saved.size()},
        {"a zeroed root page", [&] { ZeroPage(root); }, saved.size() - rowsOn(fmt::format("= {}", root)),
         saved.size() - rowsOn(fmt::format("= {}", root))},
        {"a zeroed leaf page", [&] { ZeroPage(leaf); }, saved.size() - rowsOn(fmt::format("= {}", leaf)),
         saved.size() - rowsOn(fmt::format("= {}", leaf))},
    };
    // Page 1 begins with the file header, so zeroing the root would be a different kind of damage
    // if the table started there.
    ASSERT_GT(root, 1);
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.damage);
        Save(saved);
        damage.apply();
        log.clear();
        Relaunch();
        EXPECT_THAT(Wrong(saved), IsEmpty());
        EXPECT_GE(Prefs::All().size(), damage.least);
        EXPECT_LE(Prefs::All().size(), damage.most);
        EXPECT_THAT(log, ElementsAre(HasSubstr("kept as " + File(".damaged").string())));
    }
}

TEST_F(DamagedSaves, ASalvageCutShortAtAnyStepIsFinishedByTheNextStart) {
    // Saved, then more in the log that a kill leaves, while the root page in the file is lost.
    const Prefs::Values saved = Rows(400);
    Save(saved);
    const int64_t root = Ask("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
    Relaunch();
    Prefs::SetInt("~late", 1);
    Prefs::SetString("~later", "in the log");
    Step();
    // The log is copied while the engine still runs, because SQLite folds it into the database and
    // deletes it when the last connection closes normally.
    const std::string logged = Bytes(File("-wal"));
    engine.reset();
    ASSERT_FALSE(logged.empty());
    ZeroPage(root);
    const std::string damaged = Bytes(File());

    const auto restore = [&] {
        engine.reset();
        // Emptying the folder also removes the file set aside in the previous round, which would
        // otherwise take the name checked below.
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        Write(File(), damaged);
        Write(File("-wal"), logged);
    };
    restore();
    Relaunch();
    // An uninterrupted salvage sets the result that each interrupted one has to match.
    const Prefs::Values readable = Prefs::All();
    EXPECT_GT(readable.size(), saved.size() * 9 / 10);
    EXPECT_EQ(Prefs::GetString("~later"), "in the log");

    using enum PrefsFile::SalvageStep;
    const std::pair<const char*, PrefsFile::SalvageStep> steps[] = {{"the copy written", Written},
                                                                    {"the damaged file aside", DamagedAside},
                                                                    {"its log aside", LogAside},
                                                                    {"the copy in place", InPlace}};
    for (const auto& [killedAfter, step] : steps) {
        SCOPED_TRACE(killedAfter);
        restore();
        SalvageAndBeKilledAfter(step);
        EXPECT_EQ(Prefs::All(), readable);
        EXPECT_EQ(Bytes(File(".damaged")), damaged);
        EXPECT_EQ(Bytes(File(".damaged-wal")), logged);
        // A second damaged file would mean that the restart had set the save aside twice.
        for (const char* gone : {".damaged2", ".salvage"}) EXPECT_FALSE(exists(File(gone))) << gone;

        Prefs::SetInt("~afterwards", 2);
        Relaunch();
        EXPECT_EQ(Prefs::All().size(), readable.size() + 1);
    }

    // A copy that was still being written when the game stopped.
    restore();
    // These three pages are not a database, so the result can only match if the salvage starts
    // again from the damaged file.
    Write(File(".salvage"), std::string(3 * PageSize, 'x'));
    Relaunch();
    EXPECT_EQ(Prefs::All(), readable);
    EXPECT_FALSE(exists(File(".salvage")));
}

}  // namespace
