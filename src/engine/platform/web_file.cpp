/*
 * Turns file addresses into paths and reads the files on threads of their own. PathOf works on the
 * text alone, ContentFile then looks a relative path up on the disk, and FileRead runs ReadFile
 * and hands its Response over through a promise. The thread and its starter share the FileRead,
 * whose `wake` descriptor breaks off a wait for a pipe.
 */
#include "engine/platform/web_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/engine.h"

namespace Web {
namespace {

using enum Response::Result;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes once, so "%2541" gives "%41". An escape cut short, as in "%4", fails, and so does a zero
// byte, which would end the path early when the file is opened.
std::optional<std::string> Decoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
        } else if (i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (decoded.empty() || decoded.find('\0') != std::string::npos) return std::nullopt;
    return decoded;
}

Response Failure(const std::string& problem) { return {Unusable, 0, {}, problem}; }
Response Failure(int error) { return Failure(std::system_category().message(error)); }

/// A regular file is read straight through. A pipe is waited for until its writer closes it, or until `wake` is
/// readable; opening it does not wait for a writer, so one that none has opened reads as empty.
Response ReadFile(const std::filesystem::path& path, size_t maxBytes, int wake) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return Failure(errno);
    struct stat kind {};
    // Asks the open descriptor, not the path, so the file judged is the one that is read.
    if (fstat(file, &kind) != 0 || !(S_ISREG(kind.st_mode) || S_ISFIFO(kind.st_mode))) {
        close(file);
        return Failure("The address names no file that can be read");
    }

    Response response;
    std::vector<char> buffer(1 << 16);
    // Goes on at exactly maxBytes, because only another read can tell the end of the file from a
    // byte too many.
    while (response.text.size() <= maxBytes) {
        const ssize_t count = read(file, buffer.data(), buffer.size());
        if (count == 0) break;
        if (count > 0) {
            response.text.append(buffer.data(), count);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            response = Failure(errno);
            break;
        }
        pollfd waits[] = {{file, POLLIN, 0}, {wake, POLLIN, 0}};
        // Waits without a limit, so only the pipe or `wake` ends it. After EINTR `revents` is
        // still 0, and the loop reads again.
        if (poll(waits, 2, -1) < 0 && errno != EINTR) {
            response = Failure(errno);
            break;
        }
        if (waits[1].revents != 0) {
            response = Failure("The file could not be read in time");
            break;
        }
    }
    close(file);
    if (response.text.size() > maxBytes) return Failure("The answer is too large");
    return response;
}

// Compares whole path components: "/data/content" does not contain "/data/content2/a", though the
// text begins alike. Symbolic links must be resolved beforehand.
bool Contains(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

}  // namespace

std::variant<std::filesystem::path, std::string> PathOf(std::string_view url) {
    std::string_view rest = url.substr(url.find(':') + 1);
    // Cut before decoding, so that "%3F" can still stand for a question mark in a file's name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("//")) {
        const size_t slash = rest.find('/', 2);
        const std::string_view host = rest.substr(2, slash - 2);
        if (slash == std::string_view::npos || (!host.empty() && host != "localhost")) {
            return std::string{"A file address may name no other host"};
        }
        rest.remove_prefix(slash);
    }
    const std::optional<std::string> decoded = Decoded(rest);
    if (!decoded) return std::string{"The file address is malformed"};
    std::filesystem::path path = std::filesystem::path{*decoded}.lexically_normal();
    // Normalizing has moved any surplus ".." to the front: "a/../../b" is "../b" by now.
    if (!path.is_absolute() && (path.empty() || *path.begin() == "..")) return std::string{LeavesContent};
    return path;
}

std::variant<std::filesystem::path, std::string> ContentFile(const std::filesystem::path& relative) {
    for (const std::filesystem::path& root : Engine::Current().Options().contentRoots) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::canonical(root / relative, error);
        if (error || !(std::filesystem::is_regular_file(file) || std::filesystem::is_fifo(file))) continue;
        // The first root that has the file decides. If a link leads out of that root, the search
        // ends here instead of trying the next.
        if (!Contains(std::filesystem::canonical(root, error), file)) return std::string{LeavesContent};
        return file;
    }
    return std::string{NotInContent};
}

FileRead::FileRead() : wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

FileRead::~FileRead() {
    // Destroying a joinable std::thread would end the program. Joining is no choice, as the last
    // reference may be the thread's own.
    if (thread.joinable()) thread.detach();
    if (wake >= 0) close(wake);
}

std::shared_ptr<FileRead> FileRead::Start(const std::filesystem::path& file, size_t maxBytes) {
    const std::shared_ptr<FileRead> read{new FileRead};
    if (read->wake < 0) return nullptr;
    try {
        read->thread = std::thread{[read, file, maxBytes] {
            // The answer is set before `ended`, so a read that counts as ended has its answer
            // ready.
            read->promise.set_value(ReadFile(file, maxBytes, read->wake));
            read->ended = true;
        }};
    } catch (const std::system_error&) {
        return nullptr;
    }
    return read;
}

std::optional<Response> FileRead::Take(std::chrono::milliseconds wait) {
    if (!answer.valid() || answer.wait_for(wait) != std::future_status::ready) return std::nullopt;
    return answer.get();
}

void FileRead::Cancel() {
    // An eventfd takes eight bytes at a time. Nothing here reads them back, so a Cancel that comes
    // before the thread starts to wait is not lost.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

}  // namespace Web
