/*
 * Carries out GET requests, web addresses through curl's multi interface and files through reader
 * threads, and answers both by callback. Get hands a Transfer to the Client, whose Poll advances
 * what is outstanding in the services phase and ends a transfer that has its answer, is late or
 * has lost its owner. No lock guards the client's lists, so Get must be called on the thread that
 * polls; a reader thread shares only its FileRead. Refusal and PageRefusal judge an address
 * beforehand, without sending anything.
 */
#include "engine/platform/web.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/web_file.h"

namespace Web {
namespace {

using WallClock = std::chrono::steady_clock;
using enum Response::Result;

/// How long the frame after a file was asked for waits for it, so that a run repeats as long as files read promptly.
constexpr std::chrono::milliseconds FileWait{50};

// Must stay at one address while curl works on it, since Receive gets a pointer to it; hence the
// list that holds it. Both clocks start when Get builds it, so time spent waiting behind an
// earlier read of the same file counts against the limit.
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
    std::filesystem::path file;
    std::shared_ptr<FileRead> reading;  ///< The file's, once no earlier read of it is outstanding.
    bool waited = false;                ///< For the file, in a frame after the one that asked.
    std::optional<Response> answer;
};

// Returning fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR. The
// limit itself may be reached: with maxBytes 10 and 8 held, 2 more are taken, but 3 are refused.
size_t Receive(char* bytes, size_t /*one*/, size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    if (transfer.body.size() + count > transfer.limits.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

// Call it once, and only for a transfer that is over: it moves the text out, and reads `outcome`
// unchecked when there is no `answer`.
Response ResponseOf(Transfer& transfer) {
    if (transfer.answer) return std::move(*transfer.answer);
    long code = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    const CURLcode outcome = *transfer.outcome;

    if (outcome == CURLE_WRITE_ERROR) return {Unusable, status, {}, "The answer is too large"};
    if (outcome != CURLE_OK) {
        const bool refusedHere = outcome == CURLE_UNSUPPORTED_PROTOCOL || outcome == CURLE_URL_MALFORMAT;
        // Status 0 means that no HTTP answer had begun. A time-out before that is a
        // ConnectionError, while one in the middle of a 200's body is Unusable.
        const bool unreachable = !refusedHere && status == 0;
        return {unreachable ? ConnectionError : Unusable, status, {}, curl_easy_strerror(outcome)};
    }
    if (status / 100 == 2) return {Success, status, std::move(transfer.body), {}};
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
        // Curl wants the easy handles taken out and freed before the multi handle goes.
        for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
        transfers.clear();
        // Quitting waits for no file: a read that has not ended is let go of, and ends when its file lets it.
        for (const auto& [file, reading] : reads) reading->Cancel();
        // Reads still running are released with the map. Each thread holds a reference to its own
        // FileRead, so nothing that it uses is freed under it.
        EndReads();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Never calls `done` itself: a failure found here is stored as the answer for Poll to deliver,
    // so no caller is called back from within Get.
    void Send(Transfer request, const std::string& url) {
        Transfer& transfer = transfers.emplace_back(std::move(request));
        if (transfer.isFile) {
            auto path = PathOf(url);
            if (const auto* relative = std::get_if<std::filesystem::path>(&path);
                relative && !relative->is_absolute()) {
                path = ContentFile(*relative);
            }
            if (auto* problem = std::get_if<std::string>(&path)) {
                transfer.answer = Response{Unusable, 0, {}, *problem};
            } else {
                transfer.file = std::get<std::filesystem::path>(path);
                StartRead(transfer);
            }
            return;
        }
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Without this limit a server could redirect the request to another scheme.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(multi, handle);
    }

private:
    void Poll() {
        // Reads can outlast their transfers, after a time-out for instance, and still have to be
        // joined.
        if (transfers.empty() && reads.empty()) return;
        // Ended reads go first, so that a request waiting for the same file can start its own in
        // this pass. Advance comes before the time check, so an answer that has arrived counts
        // even when the limit has passed.
        EndReads();
        Advance();

        // Finished transfers are set apart before any callback runs, because `done` may call Get
        // and so add to `transfers`.
        std::list<Transfer> over;
        for (auto next = transfers.begin(); next != transfers.end();) {
            const auto transfer = next++;
            if (transfer->isFile && !transfer->reading && !Over(*transfer)) StartRead(*transfer);
            if (transfer->reading) Collect(*transfer);
            const bool late = Time::Real() - transfer->sentAt > transfer->limits.timeout;
            if (!Over(*transfer) && (late || !transfer->owner.IsAlive())) {
                if (transfer->isFile) {
                    transfer->answer = Response{Unusable, 0, {}, "The file could not be read in time"};
                    // Only asks the thread to stop: the file stays taken until EndReads finds the
                    // read ended.
                    if (transfer->reading) transfer->reading->Cancel();
                } else {
                    transfer->outcome = CURLE_OPERATION_TIMEDOUT;
                }
            }
            if (!Over(*transfer)) continue;
            curl_multi_remove_handle(multi, transfer->handle.get());
            over.splice(over.end(), transfers, transfer);
        }
        for (Transfer& transfer : over) {
            // Asked again for each transfer, since an earlier callback in this loop may have
            // destroyed the owner of a later one.
            if (transfer.owner.IsAlive()) transfer.done(ResponseOf(transfer));
        }
    }

    static bool Over(const Transfer& transfer) { return transfer.outcome || transfer.answer; }

    /// At most one read of a file is outstanding: a request for a file that is still being read for an earlier one
    /// waits until that has ended, or until its own time is up.
    void StartRead(Transfer& transfer) {
        if (reads.contains(transfer.file)) return;
        transfer.reading = FileRead::Start(transfer.file, transfer.limits.maxBytes);
        if (transfer.reading) {
            reads.emplace(transfer.file, transfer.reading);
        } else {
            transfer.answer = Response{Unusable, 0, {}, "The file could not be read"};
        }
    }

    static void Collect(Transfer& transfer) {
        // Only the first call for a transfer waits; later ones just look, so a slow file does not
        // hold up frame after frame.
        const auto wait = std::exchange(transfer.waited, true) ? std::chrono::milliseconds{0} : FileWait;
        if (auto answer = transfer.reading->Take(wait)) transfer.answer = std::move(*answer);
    }

    /// Joins the threads of the reads that have ended.
    void EndReads() {
        // The transfer holds the read too, so its answer can still be collected after the entry is
        // gone.
        std::erase_if(reads, [](const auto& read) {
            const bool ended = read.second->Ended();
            if (ended) read.second->Join();
            return ended;
        });
    }

    void Advance() {
        // A simulated clock would run through a time-out before any server or disk could answer, so it is held back a
        // little.
        const auto outrun = [](const Transfer& transfer) {
            // With 2 s gone on the engine's clock and 0.1 s on the wall, the lead is 1.9 s; a lead
            // longer than LongestFrame holds the frame back.
            const std::chrono::duration<double> waited = WallClock::now() - transfer.wallSentAt;
            return !Over(transfer) && Time::Real() - transfer.sentAt > waited.count() + Time::LongestFrame;
        };
        constexpr int HoldMilliseconds = 3;
        // Unlike curl_multi_wait, this call sleeps even when curl has no sockets to watch, as when
        // only files are outstanding.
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
    std::map<std::filesystem::path, std::shared_ptr<FileRead>> reads;  ///< Outstanding, each with its thread.
};

}  // namespace

std::optional<std::string> Refusal(std::string_view url) {
    if (!url.starts_with("file:")) return PageRefusal(url);
    auto path = PathOf(url);
    if (auto* problem = std::get_if<std::string>(&path)) return *problem;
    const std::filesystem::path& file = std::get<std::filesystem::path>(path);
    // A file that is missing now may be there when it is asked for; one that leads out of the content may not.
    if (file.is_absolute()) return std::nullopt;
    const auto inContent = ContentFile(file);
    const auto* problem = std::get_if<std::string>(&inContent);
    return problem && *problem == LeavesContent ? std::optional{*problem} : std::nullopt;
}

std::optional<std::string> PageRefusal(std::string_view url) {
    if (url.empty()) return "The address is empty";
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), &curl_url_cleanup};
    const std::string text{url};
    // c_str() ends at the first zero byte, so text behind one would go unjudged. Without flags
    // curl guesses no scheme, and "example.com/page" is malformed.
    if (!parsed || text.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return "The address is malformed";
    }
    const auto part = [&](CURLUPart which) {
        char* got = nullptr;
        // Curl allocates the text, so it is freed with curl_free once copied. A part that the
        // address lacks becomes an empty string.
        const std::unique_ptr<char, decltype(&curl_free)> owned{
            curl_url_get(parsed.get(), which, &got, 0) == CURLUE_OK ? got : nullptr, &curl_free};
        return std::string{owned ? owned.get() : ""};
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return "The address is no http or https address";
    if (part(CURLUPART_HOST).empty()) return "The address names no host";
    return std::nullopt;
}

// `owner` must not be null. Only its Lifetime is kept, so it may be destroyed while the request
// runs.
void Get(const Referable* owner, const std::string& url, std::function<void(const Response&)> done, Limits limits) {
    Client& client = Subsystem<Client>();
    client.Send({owner->GetLifetime(), std::move(done), limits, url.starts_with("file:")}, url);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Above 127 isalnum would depend on the locale, so those bytes are always escaped: a UTF-8
        // "é" becomes "%C3%A9". A slash is escaped too, which is why a whole address must not be
        // passed.
        const bool plain = (c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace Web
