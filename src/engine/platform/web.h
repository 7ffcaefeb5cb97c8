#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

/// GET requests for http, https and file addresses.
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

/// Answers at the start of a later frame (for a file, the next one), unless `owner` is gone by then.
void Get(const Referable* owner, const std::string& url, std::function<void(const Response&)> done, Limits limits = {});

/// Percent-encodes one part of an address.
std::string Escape(std::string_view text);

}  // namespace Web
