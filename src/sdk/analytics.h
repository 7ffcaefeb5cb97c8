#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/event.h"

namespace Sdk {

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// A map of the parameters, in their order.
Value ToValue(const std::vector<Parameter>& parameters);

class IAnalytics {
public:
    static constexpr char EventLogin[] = "login";
    static constexpr char UserPropertySignUpMethod[] = "sign_up_method";

    virtual ~IAnalytics() = default;

    /// Events are dropped while it is off. It starts on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// An event after this long without one begins a new session.
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

    /// Each event that the back end takes: its name and the map of its parameters.
    Event<const std::string&, const Value&> OnEvent;
};

/// The embedded back end, which writes analytics.jsonl in the data folder.
IAnalytics& Analytics();

}  // namespace Sdk
