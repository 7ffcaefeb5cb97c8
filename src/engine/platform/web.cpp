#include "engine/platform/web.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace Web {
namespace {

using WallClock = std::chrono::steady_clock;

struct Transfer {
    Lifetime owner;
    std::function<void(const Response&)> done;
    Limits limits;
    bool isFile = false;
    double sentAt = Time::Real();
    WallClock::time_point wallSentAt = WallClock::now();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::string body;
    std::optional<CURLcode> outcome;
};

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    if (transfer.body.size() + count > transfer.limits.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

Response ResponseOf(Transfer& transfer) {
    using enum Response::Result;
    long code = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    const CURLcode outcome = *transfer.outcome;

    if (outcome == CURLE_WRITE_ERROR) return {Unusable, status, {}, "The answer is too large"};
    if (outcome != CURLE_OK) {
        const bool refusedHere = outcome == CURLE_UNSUPPORTED_PROTOCOL || outcome == CURLE_URL_MALFORMAT;
        const bool unreachable = !transfer.isFile && !refusedHere && status == 0;
        return {unreachable ? ConnectionError : Unusable, status, {}, curl_easy_strerror(outcome)};
    }
    if (transfer.isFile || status / 100 == 2) return {Success, status, std::move(transfer.body), {}};
    return {HttpError, status, std::move(transfer.body), fmt::format("HTTP status {}", status)};
}

class Client : public Referable {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        Engine::Current().On(Phase::Services).Subscribe(this, &Client::Poll);
    }

    ~Client() override {
        for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Send(Transfer request, const std::string& url) {
        Transfer& transfer = transfers.emplace_back(std::move(request));
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, transfer.isFile ? "file" : "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (transfer.isFile) {
            transfer.outcome = curl_easy_perform(handle);
        } else {
            curl_multi_add_handle(multi, handle);
        }
    }

private:
    void Poll() {
        if (transfers.empty()) return;
        Advance();

        std::list<Transfer> over;
        for (auto next = transfers.begin(); next != transfers.end();) {
            const auto transfer = next++;
            const bool late = Time::Real() - transfer->sentAt > transfer->limits.timeout;
            if (!transfer->outcome && (late || !transfer->owner.IsAlive()))
                transfer->outcome = CURLE_OPERATION_TIMEDOUT;
            if (!transfer->outcome) continue;
            curl_multi_remove_handle(multi, transfer->handle.get());
            over.splice(over.end(), transfers, transfer);
        }
        for (Transfer& transfer : over) {
            if (transfer.owner.IsAlive()) transfer.done(ResponseOf(transfer));
        }
    }

    void Advance() {
        // A simulated clock would run through a time-out before any server could answer, so it is held back a little.
        const auto outrun = [](const Transfer& transfer) {
            const std::chrono::duration<double> waited = WallClock::now() - transfer.wallSentAt;
            return !transfer.outcome && Time::Real() - transfer.sentAt > waited.count() + Time::LongestFrame;
        };
        constexpr int HoldMilliseconds = 3;
        if (std::ranges::any_of(transfers, outrun)) curl_multi_poll(multi, nullptr, 0, HoldMilliseconds, nullptr);

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : transfers) {
                if (transfer.handle.get() == message->easy_handle) transfer.outcome = message->data.result;
            }
        }
    }

    CURLM* multi = nullptr;
    std::list<Transfer> transfers;
};

}  // namespace

void Get(const Referable* owner, const std::string& url, std::function<void(const Response&)> done, Limits limits) {
    Client& client = Subsystem<Client>();
    client.Send({owner->GetLifetime(), std::move(done), limits, url.starts_with("file:")}, url);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool plain = (c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace Web
