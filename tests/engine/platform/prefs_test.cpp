/*
 * Checks that preferences keep their values and types across restarts, kills, damaged files and
 * full disks. A relaunch stands for a normal quit and start, while a helper forks a child that
 * plays and is then killed, so that only what had already reached the disk counts. A scoped limit
 * on file size imitates a full disk for the whole process. Tests that change the file from outside
 * shut the engine down first and relaunch it afterwards to see what it makes of the result.
 */
#include "engine/platform/prefs.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "support/stage.h"

using namespace testing;

namespace {

class SavedValues : public Stage {
protected:
    /// Runs `play` in a process of its own, which is killed without warning when `play` returns or the time is up.
    void PlayAndBeKilled(const Callback& play, int microseconds = 10'000'000) {
        // The save is closed before the fork, so that parent and child never share an open SQLite
        // connection. The parent opens it again only once the child is dead.
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            Relaunch();
            std::signal(SIGALRM, [](int) { raise(SIGKILL); });
            // The empty first part makes the timer fire once. The time is split because the
            // microseconds field must stay below a million: 10,000,000 becomes 10 seconds and 0
            // microseconds.
            const itimerval timer{{}, {microseconds / 1'000'000, microseconds % 1'000'000}};
            setitimer(ITIMER_REAL, &timer, nullptr);
            play();
            // Kills the child even when play returns early, so that it never quits normally or
            // runs on into the parent's part of the test.
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
        Relaunch();
    }
};

/// No file can grow past `bytes` while it exists.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor is
        // allowed to raise the soft one again.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit is lifted before the signal handler is put back; in the other order a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead. This initialiser runs before the constructor
    // body sets the limit.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
};

TEST_F(SavedValues, SurviveARelaunchWithTheirTypes) {
    // The length is given because the text contains a null: 24 characters, the null, and two bytes
    // for the accented letter.
    const std::string awkward{"'); DROP TABLE prefs; --\0é", 27};
    Prefs::SetInt("wiped", 1);
    Step();
    Prefs::DeleteAll();
    Prefs::SetInt("deleted", 1);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("broken", 1);
    Step();
    Prefs::DeleteKey("deleted");
    // NAN is not stored and also removes the earlier 1, as the expected values below have no such
    // key.
    Prefs::SetFloat("broken", NAN);
    Prefs::SetString(awkward, "12");
    Relaunch();

    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"int", -7}, {"whole", 2.0f}, {awkward, "12"}}));
    EXPECT_EQ(Prefs::GetInt("whole", 5), 5);
    // Text that looks like a number is not converted; a getter of another type returns its
    // default.
    EXPECT_EQ(Prefs::GetInt(awkward, 5), 5);
    EXPECT_EQ(Prefs::GetString("int", "default"), "default");
}

TEST_F(SavedValues, LosingTheFocusWithinAFrameDoesNotSaveHalfOfIt) {
    PlayAndBeKilled([this] {
        Prefs::SetInt("coins", 100);
        Step();
        engine->On(Phase::Update).Subscribe(this, [this] {
            // This change belongs to a frame that never finishes. Suspending must not write it, so
            // the 100 from the frame before has to survive.
            Prefs::SetInt("coins", 0);
            engine->SetSuspended(true);
            raise(SIGKILL);
        });
        Step();
    });
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(SavedValues, AKillAtAnyMomentLeavesAWholeFrame) {
    const auto saveForEver = [this] {
        for (int frame = 1;; ++frame) {
            Prefs::DeleteAll();
            // All 50 keys get the number of the frame, so a half-saved frame shows up as a wrong
            // count or as differing values.
            for (int key = 0; key < 50; ++key) Prefs::SetInt(std::to_string(key), frame);
            Step();
        }
    };
    // Covers a kill before the first frame is saved: then there is one key with the value 0, and
    // the size check expects 1 instead of 50.
    Prefs::SetInt("0", 0);
    for (int microseconds = 500; microseconds < 30'000; microseconds += 2'900) {
        PlayAndBeKilled(saveForEver, microseconds);
        EXPECT_THAT(Prefs::All(), SizeIs(Prefs::GetInt("0", -1) == 0 ? 1 : 50));
        EXPECT_THAT(Prefs::All(), Each(Pair(_, VariantWith<int>(Prefs::GetInt("0")))));
    }
}

TEST_F(SavedValues, DamagedFilesAreKeptAsideAndTheGameStartsAfresh) {
    // The file set aside in the first round is still there in the second, so the next one needs a
    // new name.
    for (const std::string aside : {"prefs.db.damaged", "prefs.db.damaged2"}) {
        engine.reset();
        std::filesystem::create_directories(options.dataFolder);
        std::ofstream{options.dataFolder / "prefs.db"} << std::string(300, 'x');
        Relaunch();
        EXPECT_THAT(Prefs::All(), IsEmpty());
        EXPECT_THAT(log, Contains(HasSubstr(aside)));
        EXPECT_EQ(file_size(options.dataFolder / aside), 300u);

        Prefs::SetInt("coins", 3);
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
    }
}

std::string Bytes(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(SavedValues, ADamagedSaveIsKeptAsideAndWhatCanStillBeReadGoesOnInANewFile) {
    Prefs::Values saved;
    for (int key = 0; key < 40; ++key) saved.emplace(fmt::format("key{:02}", key), key);
    const std::filesystem::path file = options.dataFolder / "prefs.db";
    const auto changeBytes = [&](std::streamoff at, std::string bytes) {
        // Writes over bytes in place; opening for reading as well keeps the rest of the file.
        std::fstream{file, std::ios::in | std::ios::out | std::ios::binary}.seekp(at).write(bytes.data(), bytes.size());
    };
    // The rows are on the second page of 4096 bytes, and the pointers to them follow its header of 8 bytes.
    const std::tuple<const char*, std::function<void()>, Prefs::Values> cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(file, 5000); }, {}},
        {"a row that points past its page", [&] { changeBytes(4096 + 8 + 2 * 5, "\xFF\xFF"); },
         [&] {
             Prefs::Values readable = saved;
             // The pointer overwritten is at 4096 + 8 + 2 * 5 = 4114. Counting from zero it is
             // number 5, which belongs to key05, and no other row is lost.
             readable.erase("key05");
             return readable;
         }()},
        {"a third column", [&] { RunSql(file, "ALTER TABLE prefs ADD COLUMN extra"); }, saved},
        {"a view", [&] { RunSql(file, "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept"); },
         saved},
        {"a trigger that refuses",
         [&] { RunSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"); },
         saved},
        {"a table without a key",
         [&] {
             RunSql(file,
                    "CREATE TABLE kept AS SELECT * FROM prefs; DROP TABLE prefs; CREATE TABLE prefs (key, value);"
                    "INSERT INTO prefs SELECT * FROM kept; DROP TABLE kept; INSERT INTO prefs VALUES ('key00', 99)");
         },
         [&] {
             Prefs::Values readable = saved;
             // The table without a key holds key00 twice, first as 0 and then as 99, and the later
             // row wins.
             readable["key00"] = 99;
             return readable;
         }()},
    };
    for (const auto& [damage, apply, readable] : cases) {
        SCOPED_TRACE(damage);
        engine.reset();
        std::filesystem::remove_all(options.dataFolder);
        Relaunch();
        for (const auto& [key, value] : saved) Prefs::SetInt(key, std::get<int>(value));
        engine.reset();
        apply();
        const std::string damaged = Bytes(file);
        log.clear();

        Relaunch();
        EXPECT_EQ(Prefs::All(), readable);
        EXPECT_THAT(log, ElementsAre(HasSubstr("kept as " + (options.dataFolder / "prefs.db.damaged").string())));
        EXPECT_EQ(Bytes(options.dataFolder / "prefs.db.damaged"), damaged);

        Prefs::SetInt("key01", -1);
        Relaunch();
        Prefs::Values written = readable;
        written["key01"] = -1;
        EXPECT_EQ(Prefs::All(), written);
        // Still the one message from the first start: the new file is accepted as it is and not
        // salvaged again.
        EXPECT_THAT(log, SizeIs(1));
    }
}

TEST_F(SavedValues, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    Prefs::SetInt("coins", 1);
    Prefs::SetInt("level", 4);
    Relaunch();
    {
        const FullDisk full;
        EXPECT_EQ(Prefs::GetInt("coins"), 1);
        Prefs::DeleteAll();
        Play(3);
        EXPECT_THAT(TakeErrors(), SizeIs(1));

        Relaunch();
        // The deletion never reached the disk, so the relaunch brings back the old values.
        EXPECT_EQ(Prefs::GetInt("level"), 4);
        Prefs::SetInt("coins", 2);
        Play(3);
        EXPECT_EQ(Prefs::GetInt("coins"), 2);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
    // The limit is gone by now, so the 2 that could not be saved before is expected on disk along
    // with the untouched level.
    Relaunch();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 2}, {"level", 4}}));
}

TEST_F(SavedValues, ADiskThatStaysNearlyFullIsReportedOnce) {
    Prefs::SetInt("coins", 1);
    Relaunch();
    {
        // Room for the log of a few frames: each failure empties it, and so the next few frames are saved.
        const FullDisk nearlyFull(64 * 1024);
        for (int frame = 0; frame < 600; ++frame) {
            // The text grows from 0 to 599 characters, 179,700 in all, so the 65,536 bytes allowed
            // to a file cannot hold a log of every frame.
            Prefs::SetString("diary", std::string(frame % 3000, 'x'));
            Prefs::SetInt("coins", frame);
            Step();
        }
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 599);
}

TEST_F(SavedValues, WritingResumesByItselfWhenThereIsRoomAgain) {
    PlayAndBeKilled([this] {
        {
            const FullDisk full;
            Prefs::SetInt("coins", 2);
            Step();
        }
        // No value is set after the limit is lifted, and the kill rules out a save on quitting, so
        // the frames played here must write the 2 by themselves.
        Play(2);
    });
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

}  // namespace
