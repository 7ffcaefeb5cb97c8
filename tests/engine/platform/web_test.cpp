/*
 * Checks how web requests are answered, which addresses are refused, and that reading a file never
 * holds up a frame or a quit. Most tests send a request through the fixture, play frames until its
 * callback has stored an answer, and compare the result and the text. A local server provides the
 * HTTP cases, and named pipes stand in for files that answer slowly or not at all. The last test
 * counts the threads of the process, so it uses the plain stage without the server.
 */
#include "engine/platform/web.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "engine/content/settings.h"
#include "support/loopback_server.h"
#include "support/stage.h"

namespace {

using namespace testing;
using enum Web::Response::Result;

class WebRequests : public Stage {
protected:
    void Send(const std::string& url, const Referable* owner) {
        // Clears the previous answer, so that a test waiting for one cannot take the old one for
        // it.
        answer.reset();
        Web::Get(owner, url, [this](const Web::Response& response) { answer = response; }, {5, 1000});
    }

    LoopbackServer server;
    std::optional<Web::Response> answer;
};

TEST_F(WebRequests, TellAnAnswerFromAConnectionError) {
    WriteContent("secret.txt", "secret");
    server.Answer("/fine", "hello");
    server.Answer("/broken", "sorry", 500);
    // One character more than the limit of 1000 that Send passes, so the answer is unusable and
    // its text stays empty.
    server.Answer("/huge", std::string(1001, 'x'));
    server.Redirect("/moved", server.Url("/fine"));
    // A web address that redirects to a local file must not deliver it, even though the file
    // exists.
    server.Redirect("/sly", "file://" + (folder.Path() / "content/secret.txt").string());
    server.Hang("/slow");

    const std::tuple<std::string, Web::Response::Result, std::string> cases[] = {
        {server.Url("/fine"), Success, "hello"},     {server.Url("/moved"), Success, "hello"},
        {server.Url("/broken"), HttpError, "sorry"}, {server.Url("/huge"), Unusable, ""},
        {server.Url("/sly"), Unusable, ""},          {"ftp://127.0.0.1:1/file", Unusable, ""},
        {"file:///no/such/file", Unusable, ""},      {"", Unusable, ""},
        {server.Url("/slow"), ConnectionError, ""},  {LoopbackServer::RefusingUrl(), ConnectionError, ""},
    };
    for (const auto& [url, result, text] : cases) {
        SCOPED_TRACE(url);
        Send(url, this);
        // The callback is never run from within the request itself, only in a later frame.
        EXPECT_FALSE(answer);
        ASSERT_TRUE(PlayUntil([this] { return answer.has_value(); }));
        EXPECT_EQ(answer->result, result);
        EXPECT_EQ(answer->text, text);
    }
}

TEST_F(WebRequests, AFileArrivesInTheNextFrameUnlessItsOwnerIsGone) {
    WriteContent("values.json", "{}");
    const std::string url = "file://" + (folder.Path() / "content/values.json").string();
    Send(url, this);
    Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "{}");

    // The temporary owner is destroyed at the end of this statement, before any frame runs, so its
    // answer is dropped.
    Send(url, std::make_unique<Referable>().get());
    Step(3);
    EXPECT_FALSE(answer);
}

TEST_F(WebRequests, ARelativeFileAddressNamesAFileOfTheContentAndMayNotLeaveIt) {
    WriteContent("Folder/values.json", "{}");
    std::ofstream{folder.Path() / "secret.txt"} << "secret";
    // The link lies inside the content but leads out of it, so checking the path as text alone
    // would let it through.
    std::filesystem::create_symlink(folder.Path() / "secret.txt", folder.Path() / "content/Folder/secret.json");
    const std::pair<std::string, Web::Response::Result> cases[] = {
        {"file:Folder/secret.json", Unusable},
        {"file:Folder/values.json", Success},
        {"file:Folder/./../Folder/values.json", Success},
        {"file:Folder/values%2Ejson?fresh", Success},
        {"file:../secret.txt", Unusable},
        {"file:Folder/../../secret.txt", Unusable},
        {"file:%2E%2E/secret.txt", Unusable},
        {"file:Folder/missing.json", Unusable},
        {"file://elsewhere" + (folder.Path() / "secret.txt").string(), Unusable},
    };
    for (const auto& [url, result] : cases) {
        SCOPED_TRACE(url);
        // In this table, the addresses to be refused are the ones that contain "secret". The
        // missing file is not refused beforehand; it only fails when it is read.
        EXPECT_EQ(Web::Refusal(url).has_value(), url.find("secret") != std::string::npos);
        Send(url, this);
        ASSERT_TRUE(PlayUntil([this] { return answer.has_value(); }));
        EXPECT_EQ(answer->result, result);
        EXPECT_EQ(answer->text, result == Success ? "{}" : "");
    }
}

TEST_F(WebRequests, EveryAddressSettingIsCheckedAtTheStartAsWhatItMustBe) {
    WriteContent("values.json", "{}");
    std::ofstream{folder.Path() / "secret.json"} << "{}";
    std::filesystem::create_symlink(folder.Path() / "secret.json", folder.Path() / "content/secret.json");
    // A full file address outside the content is accepted for remote values, while a relative one
    // that gets there through a link is not.
    const std::string outside = "file://" + (folder.Path() / "secret.json").string();
    // Each with the key that it stops the start at, if it does.
    const std::pair<std::string, const char*> cases[] = {
        {"store: {host: 'https://store.example'}", nullptr},
        {"store: {host: 'javascript:alert(1)'}", "store.host"},
        {"store: {host: 'file:///etc/passwd'}", "store.host"},
        {"store: {host: 'https://'}", "store.host"},
        {"store: {host: 'https://a b'}", "store.host"},
        {"connectivity: {url: 'http://127.0.0.1:1/'}", nullptr},
        {"connectivity: {url: 'file:values.json'}", "connectivity.url"},
        {"connectivity: {url: 'ftp://example.com/'}", "connectivity.url"},
        {"spreadsheets: {url: 'https://sheets.example'}", nullptr},
        {"spreadsheets: {url: 'sheets.example'}", "spreadsheets.url"},
        {"remoteValues: {url: values.json}", nullptr},
        {"remoteValues: {url: 'file:values.json'}", nullptr},
        {"remoteValues: {url: '" + outside + "'}", nullptr},
        {"remoteValues: {url: 'https://values.example/v?x=1'}", nullptr},
        {"remoteValues: {url: /etc/hostname}", "remoteValues.url"},
        {"remoteValues: {url: secret.json}", "remoteValues.url"},
        {"remoteValues: {url: 'file:secret.json'}", "remoteValues.url"},
        {"remoteValues: {url: 'javascript:alert(1)'}", "remoteValues.url"},
        {"remoteValues: {url: 'https://a b'}", "remoteValues.url"},
    };
    for (const auto& [yaml, key] : cases) {
        SCOPED_TRACE(yaml);
        UseSettings(yaml);
        // A null key means that the settings must load; otherwise the error has to name the key.
        if (key) {
            EXPECT_THAT([] { Settings::Tree(); },
                        ThrowsMessage<ContentError>(HasSubstr(std::string{key} + ": must be an http")));
        } else {
            EXPECT_NO_THROW(Settings::Tree());
        }
    }
}

/// A pipe with a writer that has not written yet, so that reading it waits. Should reading stop the frame, the writer
/// gives up after ten seconds, and lets a reader that waits to open it in too.
class SlowPipe {
public:
    SlowPipe(const std::filesystem::path& pipe, bool opened)
        : path(pipe), writer(opened ? open(pipe.c_str(), O_RDWR) : -1), giveUp([this, ended = over.get_future()] {
              // Waits until the destructor reports the end or ten seconds have passed, whichever
              // is first.
              if (ended.wait_for(std::chrono::seconds{10}) == std::future_status::timeout) gaveUp = true;
              // Opening for writing without blocking succeeds only if a reader has the pipe open
              // or is waiting to open it. That releases such a reader; with none, the call fails
              // at once.
              if (const int opener = open(path.c_str(), O_WRONLY | O_NONBLOCK); opener >= 0) close(opener);
              Close();
          }) {}
    ~SlowPipe() {
        // Wakes the thread early and then joins it, since it uses the other members until it ends.
        over.set_value();
        giveUp.join();
    }

    /// Whether ten seconds passed before it was told that it is over: a frame waited for it.
    bool GaveUp() const { return gaveUp; }
    void Write(std::string_view text) { EXPECT_EQ(write(writer, text.data(), text.size()), std::ssize(text)); }
    void Close() {
        // The test and the thread may both call this. The exchange hands the descriptor to just
        // one of them, so it is closed once.
        if (const int file = writer.exchange(-1); file >= 0) close(file);
    }

private:
    std::filesystem::path path;
    std::atomic<int> writer;
    std::promise<void> over;
    std::atomic<bool> gaveUp = false;
    // Declared last, so that the thread starts only after the members it uses have been
    // initialised.
    std::thread giveUp;
};

TEST_F(WebRequests, AFileIsReadOffTheFrame) {
    const std::filesystem::path pipe = folder.Path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // With no writer, it reads as empty. A slow writer is waited for, and a writer too slow is given up on.
    const std::tuple<const char*, bool, std::optional<std::string>, Web::Response::Result> cases[] = {
        {"no writer", false, std::nullopt, Success},
        {"slow", true, "{}", Success},
        {"too slow", true, std::nullopt, Unusable},
    };
    for (const auto& [writer, opened, text, result] : cases) {
        SCOPED_TRACE(writer);
        SlowPipe slow{pipe, opened};
        Send("file://" + pipe.string(), this);
        // Thirty frames pass while the reader may still be waiting. If one of them waited too, the
        // pipe's writer would give up and the next check would fail.
        Step(30);
        EXPECT_FALSE(slow.GaveUp()) << "the frames waited for the file";
        if (text) {
            // The writer has the pipe open but has sent nothing, so there can be no answer yet.
            EXPECT_FALSE(answer);
            slow.Write(*text);
            slow.Close();
        }
        ASSERT_TRUE(PlayUntil([this] {
            // Frames can pass faster than real time, so a short sleep gives the reading thread a
            // chance to work.
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            return answer.has_value();
        }));
        EXPECT_EQ(answer->result, result);
        EXPECT_EQ(answer->text, text.value_or(""));
    }
}

size_t Threads() {
    // Linux lists one entry here for each thread of the process.
    const std::filesystem::directory_iterator tasks{"/proc/self/task"};
    return std::distance(begin(tasks), end(tasks));
}

// Without the loopback server, whose threads start when they will.
TEST_F(Stage, AFileThatNeverAnswersHasOneReaderAtMostAndHoldsUpNoQuit) {
    const std::filesystem::path pipe = folder.Path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for both reading and writing does not wait for another side on Linux. While
    // this descriptor is open, a reader never sees the end of the file.
    const int writer = open(pipe.c_str(), O_RDWR);  // and never writes
    const std::string url = "file://" + pipe.string();
    Step();
    const size_t before = Threads();
    size_t most = before;

    // Asked for again and again, as the probe asks, and twice at once.
    for (int period = 0; period < 6; ++period) {
        int answers = 0;
        for (int request = 0; request < 2; ++request) {
            Web::Get(this, url,
                     [&](const Web::Response& response) {
                         EXPECT_EQ(response.result, Unusable);
                         ++answers;
                     },
                     {1, 1000});
        }
        // Both callbacks refer to the counter of this round, so both must have run before the
        // round ends.
        ASSERT_TRUE(PlayUntil([&] {
            most = std::max(most, Threads());
            return answers == 2;
        }));
    }
    // Twelve requests in six rounds may add one reading thread between them, not one each.
    EXPECT_LE(most, before + 1);

    Web::Get(this, url, [](const Web::Response&) { ADD_FAILURE() << "an answer after the quit"; });
    Step(3);
    // The quit runs on another thread, so that the wait for it can have a time limit.
    auto quit = std::async(std::launch::async, [this] { engine.reset(); });
    ASSERT_EQ(quit.wait_for(std::chrono::seconds{60}), std::future_status::ready) << "the quit waits for the file";
    quit.get();
    // The reader that it let go of ends by itself.
    for (int waited = 0; waited < 60'000 && Threads() > before; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_LE(Threads(), before);
    // Closed only after the count, so the reader cannot have ended because the pipe was closed.
    close(writer);
    Relaunch();
}

}  // namespace
