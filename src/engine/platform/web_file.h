#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "engine/platform/web.h"

/// The file addresses of `Web`: where they lead, and how a file is read off the main thread.
namespace Web {

inline constexpr const char* LeavesContent = "A relative file address may not leave the content";
inline constexpr const char* NotInContent = "The content has no such file";

/// The path in a file address: absolute, or relative to the content and not above it. Otherwise why there is none.
std::variant<std::filesystem::path, std::string> PathOf(std::string_view url);

/// The file of the content at a relative path, as it really is, through any symbolic links; or why there is none.
std::variant<std::filesystem::path, std::string> ContentFile(const std::filesystem::path& relative);

/// One read of a file, on a thread that it starts. A file that is waited for, such as a pipe whose writer has not
/// written, is waited for until `Cancel`. What the thread and the caller share is kept alive by either, so that the
/// caller may let go of the thread without waiting for it, as when it quits.
class FileRead {
public:
    /// None when no thread could be started.
    static std::shared_ptr<FileRead> Start(const std::filesystem::path& file, size_t maxBytes);
    ~FileRead();
    FileRead(const FileRead&) = delete;

    /// The answer, once there is one, waiting for it up to `wait`.
    std::optional<Response> Take(std::chrono::milliseconds wait);
    /// Ends a wait for the file; the answer is then of no use.
    void Cancel();
    /// Whether the thread has done its work, and so can be joined at once.
    bool Ended() const { return ended; }
    /// Joins the thread, which must have ended.
    void Join() { thread.join(); }

private:
    FileRead();

    std::promise<Response> promise;
    std::future<Response> answer = promise.get_future();
    std::atomic<bool> ended = false;
    std::thread thread;  ///< Let go of when this goes before it has ended.
    int wake = -1;       ///< Made readable to end the wait.
};

}  // namespace Web
