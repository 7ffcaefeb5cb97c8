#include <fstream>

#include <sqlite3.h>

#include "engine/platform/prefs.h"
#include "support/stage.h"

using namespace testing;

namespace {

constexpr std::streamoff PageSize = 4096;

class DamagedSaves : public Stage {
protected:
    static constexpr int LongEvery = 500;

    /// Rows of every kind that the game stores, some of them longer than a page.
    static Prefs::Values Rows(int count) {
        Prefs::Values rows;
        for (int key = 0; key < count; ++key) {
            const std::string name = fmt::format("key{:05}", key);
            if (key % LongEvery == 7) {
                rows.emplace(name, std::string(3 * PageSize + key, 'a' + key % 26));
            } else if (key % 3 == 0) {
                rows.emplace(name, fmt::format("text {}", key));
            } else {
                rows.emplace(name, key % 3 == 1 ? Prefs::Stored{key - 1000} : Prefs::Stored{key * 0.5f});
            }
        }
        return rows;
    }

    /// Saves them, in a fresh data folder, and quits.
    void Save(const Prefs::Values& rows) {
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
        std::fstream{File(), std::ios::in | std::ios::out | std::ios::binary}.seekp(at).write(bytes.data(),
                                                                                              std::ssize(bytes));
    }
    void ZeroPage(int64_t page) const { Overwrite((page - 1) * PageSize, std::string(PageSize, '\0')); }

    /// The keys that come back wrong, or that were never saved.
    static std::vector<std::string> Wrong(const Prefs::Values& saved) {
        std::vector<std::string> wrong;
        for (const auto& [key, value] : Prefs::All()) {
            const auto entry = saved.find(key);
            if (entry == saved.end() || entry->second != value) wrong.push_back(key);
        }
        return wrong;
    }

    template <class... F>
    struct Overloaded : F... {
        using F::operator()...;
    };
};

TEST_F(DamagedSaves, GiveBackEveryRowOfTheirWholePages) {
    const Prefs::Values saved = Rows(2032);
    Save(saved);
    // A table without row ids keeps rows on its inner pages too.
    const auto rowsOn = [&](const std::string& pages) {
        return static_cast<size_t>(Ask("SELECT sum(ncell) FROM dbstat WHERE name = 'prefs' AND pageno " + pages));
    };
    const int64_t root = Ask("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'");
    const int64_t leaf = Ask("SELECT max(pageno) FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'");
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
             Overwrite(28, std::string{"\0\0\3\xE7", 4});
         },
         saved.size(), saved.size()},
        {"a zeroed root page", [&] { ZeroPage(root); }, saved.size() - rowsOn(fmt::format("= {}", root)),
         saved.size() - rowsOn(fmt::format("= {}", root))},
        {"a zeroed leaf page", [&] { ZeroPage(leaf); }, saved.size() - rowsOn(fmt::format("= {}", leaf)),
         saved.size() - rowsOn(fmt::format("= {}", leaf))},
    };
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

}  // namespace
