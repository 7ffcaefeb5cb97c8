#include "engine/content/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "engine/content/value.h"

namespace {

/// Near a thousand times the largest file of the content as shipped (18 KB): no real one comes close.
constexpr int64_t MostTextFileBytes = 16 << 20;

class OpenFile {
public:
    explicit OpenFile(int opened) : descriptor(opened) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor;
};

[[noreturn]] void Unreadable(const std::string& name) {
    throw ContentError({}, name, "cannot be read: " + std::system_category().message(errno));
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, const std::string& name) {
    // Without waiting, so that a pipe that nothing writes to, or a device, opens at once and is then refused.
    const OpenFile opened{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (opened.descriptor < 0) Unreadable(name);
    struct stat status {};
    if (fstat(opened.descriptor, &status) != 0) Unreadable(name);
    if (!S_ISREG(status.st_mode)) throw ContentError({}, name, "is no regular file");
    const std::string tooLarge = fmt::format("is larger than {} bytes", MostTextFileBytes);
    if (status.st_size > MostTextFileBytes) throw ContentError({}, name, tooLarge);

    std::string text;
    // Counted again, for a file that grows while it is read.
    for (char buffer[1 << 16];;) {
        const ssize_t count = read(opened.descriptor, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Unreadable(name);
        text.append(buffer, static_cast<size_t>(count));
        if (static_cast<int64_t>(text.size()) > MostTextFileBytes) throw ContentError({}, name, tooLarge);
    }
}
