/*
 * Each event is written to a journal together with its session and the user properties of that
 * moment, then raised to listeners. Parameters become a value map once, which both the journal and
 * the listeners get.
 */
#include "sdk/analytics.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/date_time.h"
#include "sdk/journal.h"

namespace Sdk {
namespace {

class EmbeddedAnalytics : public IAnalytics, public Referable {
public:
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(double seconds) override { sessionTimeout = seconds; }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        // Events logged earlier keep the properties they were written with; the merged map goes
        // with those that follow.
        user = user.MergedWith(ToValue({{name, value}}));
    }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        if (!collecting) return;
        // The gap is counted from the last event, not from the session's start. With the default
        // of 1800 seconds, events 20 minutes apart stay in one session however long it lasts.
        // Dropped events return above and so do not prolong it.
        if (!lastEventAt || Time::Real() - *lastEventAt > sessionTimeout) sessionStart = DateTime::UtcNow();
        lastEventAt = Time::Real();

        const Value params = ToValue(parameters);
        journal.Append({{"name", Value::OfText(name)},
                        {"params", params},
                        {"session", Value::OfText(sessionStart.ToIso8601())},
                        {"user", user}});
        OnEvent.Raise(name, params);
    }

private:
    Journal journal{"analytics.jsonl"};
    bool collecting = true;
    Value user = Value::OfMap({});
    double sessionTimeout = 30 * 60;
    DateTime sessionStart;
    std::optional<double> lastEventAt;  ///< Real time.
};

}  // namespace

Value ToValue(const std::vector<Parameter>& parameters) {
    std::vector<Value::Entry> entries;
    for (const auto& [name, value] : parameters) {
        const double* number = std::get_if<double>(&value);
        // A parameter holds either a double or a string, so whatever is not a number can be read
        // as text.
        entries.emplace_back(name, number ? Value::OfNumber(*number) : Value::OfText(std::get<std::string>(value)));
    }
    return Value::OfMap(std::move(entries));
}

IAnalytics& Analytics() { return Subsystem<EmbeddedAnalytics>(); }

}  // namespace Sdk
