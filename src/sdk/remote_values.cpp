/*
 * Fetches a JSON object from one address and serves its entries as texts, through three maps: the
 * defaults, the last fetched values and the active ones. A fetch fills only the fetched map;
 * Activate copies it to the active map, which the getters look at before the defaults. Callbacks
 * that need no web answer wait in a queue, which Deliver empties in the Services phase, while that
 * of a real fetch runs when its answer has been taken in.
 */
#include "sdk/remote_values.h"

#include <charconv>
#include <cmath>

#include "engine/content/settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/web.h"

namespace Sdk {
namespace {

constexpr const char* UrlRule =
    "must be an http, https or file address, or the path of a file in the content, and a path or a relative file may "
    "not leave the content";

// Accepts the text only if the whole of it is one number: "12" gives 12, but "12px" stops at the
// "p" and gives none, as do an empty text, a leading space and a number out of range. The check
// for finite numbers is needed because from_chars reads "inf" and "nan" as valid doubles.
template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

class EmbeddedRemoteValues : public IRemoteValues, public Referable {
public:
    EmbeddedRemoteValues() { Engine::Current().On(Phase::Services).Subscribe(this, &EmbeddedRemoteValues::Deliver); }

    void CheckDependencies(std::function<void(bool)> done) override {
        // Availability is decided now and bound to the callback, so that it fits the queue of
        // callbacks without arguments.
        answers.push_back(std::bind_front(std::move(done), !settings.url.empty()));
    }

    void SetDefaults(RemoteValueMap values, Callback done) override {
        defaults = std::move(values);
        answers.push_back(std::move(done));
    }

    void Fetch(double cacheSeconds, Callback done) override {
        // Only a successful fetch leaves a time here, so after a failure the next call asks again
        // whatever the cache time. With 60 seconds and a fetch at 100, a call at 130 is answered
        // without the web and one at 160 asks again.
        if (fetchedAt && Time::Real() - *fetchedAt < cacheSeconds) {
            answers.push_back(std::move(done));
            return;
        }
        const auto received = [this, done = std::move(done)](const Web::Response& response) {
            // Taken in before the callback runs, so that the callback can already ask
            // LastFetchSucceeded and activate the new values.
            Take(response);
            Invoke(done);
        };
        Web::Get(this, settings.Address(), received, {settings.timeout, static_cast<size_t>(settings.maxBytes)});
    }

    bool LastFetchSucceeded() const override { return fetchedAt.has_value(); }

    void Activate(Callback done) override {
        // A copy, so a later fetch does not change what the getters return until the next
        // activation. Before the first successful fetch this leaves just the defaults.
        active = fetched;
        answers.push_back(std::move(done));
    }

    RemoteValueMap AllValues() const override {
        RemoteValueMap values = active;
        // Inserting into a map skips keys it already has, so an active value wins over its
        // default.
        values.insert(defaults.begin(), defaults.end());
        return values;
    }

    RemoteValue GetValue(const std::string& key) const override {
        if (active.contains(key)) return active.at(key);
        return defaults.contains(key) ? defaults.at(key) : RemoteValue{};
    }

private:
    void Deliver() {
        // The queue is taken out before it is run, because a callback may add to it. What it adds
        // waits for the next delivery.
        for (const Callback& answer : std::exchange(answers, {})) Invoke(answer);
    }

    void Take(const Web::Response& response) {
        const std::optional<Value> json = response.Succeeded() ? Value::ParseJson(response.text) : std::nullopt;
        // A failure clears the fetch time but leaves the fetched map alone, so the values of an
        // earlier fetch can still be activated.
        if (!json || !json->IsMap()) {
            Log::Warning("The remote values could not be fetched: {}",
                         response.Succeeded() ? "The answer is no JSON object" : response.problem);
            fetchedAt.reset();
            return;
        }
        fetched.clear();
        for (const auto& [key, value] : json->Entries()) {
            // A null entry is left out, which lets the default for its key show through. A text is
            // stored without its quotes and other kinds keep their JSON form, so true becomes
            // "true", which AsBool reads.
            if (!value.IsNull()) fetched[key] = {value.IsText() ? value.Text() : value.ToJson()};
        }
        fetchedAt = Time::Real();
    }

    RemoteValueSettings settings = Settings::Section<RemoteValueSettings>("remoteValues");
    RemoteValueMap defaults, fetched, active;
    std::optional<double> fetchedAt;  ///< Real time of the last fetch, if that succeeded.
    std::vector<Callback> answers;    ///< For the next frame.
};

}  // namespace

void RemoteValueSettings::Describe(Fields<RemoteValueSettings>& fields) {
    fields.Add("url", &RemoteValueSettings::url);
    fields.Add("timeout", &RemoteValueSettings::timeout).Positive();
    fields.Add("maxBytes", &RemoteValueSettings::maxBytes).Positive();
    // An address without a colon counts as a path and must not start at the root. An empty one
    // passes, as it means that there is no back end to ask.
    fields.Check("url", UrlRule, [](const RemoteValueSettings& settings) {
        const bool isPath = settings.url.find(':') == std::string::npos;
        if (isPath && settings.url.starts_with('/')) return false;
        return settings.url.empty() || !Web::Refusal(settings.Address());
    });
}

std::string RemoteValueSettings::Address() const {
    if (url.find(':') != std::string::npos) return url;
    std::string address = "file:";
    // Each part between slashes is escaped by itself, so the slashes survive. For "a b/c" the
    // first round takes "a b" and moves the start to 4, the second adds "/" and "c" and moves it
    // to 6, past the length of 5. The comparison includes the length itself, so that a slash at
    // the end is kept.
    for (size_t start = 0; start <= url.size();) {
        const size_t end = std::min(url.find('/', start), url.size());
        address += (start == 0 ? "" : "/") + Web::Escape(url.substr(start, end - start));
        start = end + 1;
    }
    return address;
}

std::optional<bool> RemoteValue::AsBool() const {
    std::string word = text;
    // The cast to unsigned char is required, since tolower is undefined for other negative values
    // than EOF.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteValue::AsLong() const { return ParseWhole<int64_t>(text); }
std::optional<double> RemoteValue::AsDouble() const { return ParseWhole<double>(text); }

IRemoteValues& RemoteValues() { return Subsystem<EmbeddedRemoteValues>(); }

}  // namespace Sdk
