#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

/// GET requests for http, https and file addresses. A file is read off the main thread, as a server is waited for, and
/// at most one read of a file is outstanding. A relative file address ("file:Folder/values.json") names a file of the
/// content, and may not leave it, not even by a symbolic link.
namespace Web {

struct Limits {
    float timeout = 10;  ///< Seconds on the engine's real clock.
    size_t maxBytes = 1 << 20;
};

struct Response {
    enum class Result {
        Success,
        HttpError,        ///< The server answered, with a status other than 2xx.
        ConnectionError,  ///< No answer came in time.
        Unusable,         ///< The address is not allowed, the file is missing, or the answer is too large.
    };

    bool Succeeded() const { return result == Result::Success; }

    Result result = Result::Success;
    int status = 0;  ///< HTTP's, when there was one.
    std::string text;
    std::string problem;  ///< Fit for the log: it never holds the address.
};

/// Answers at the start of a later frame (for a file that can be read at once, the next one), unless `owner` is gone
/// by then.
void Get(const Referable* owner, const std::string& url, std::function<void(const Response&)> done, Limits limits = {});

/// Why `Get` would refuse the address without trying it, if it would.
std::optional<std::string> Refusal(std::string_view url);

/// Why the address is not that of a web page, http or https with a host, if it is not.
std::optional<std::string> PageRefusal(std::string_view url);
/// What a setting that holds the address of a page is told when `PageRefusal` has a reason.
inline constexpr const char* PageRule = "must be an http or https address with a host";

/// Percent-encodes one part of an address.
std::string Escape(std::string_view text);

}  // namespace Web
