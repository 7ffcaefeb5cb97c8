#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

template <class T>
class Fields;

namespace Sdk {

/// The "remoteValues" settings.
struct RemoteValueSettings {
    static void Describe(Fields<RemoteValueSettings>& fields);

    /// One without a scheme names a file of the content.
    std::string Address() const;

    std::string url;
    float timeout = 8;  ///< Seconds.
    int maxBytes = 256 * 1024;
};

/// A remote value is a text. Each conversion gives none when the text is not of its type.
struct RemoteValue {
    /// "true" or "false" in any case, "1" or "0".
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;

    std::string text;
};

using RemoteValueMap = std::map<std::string, RemoteValue>;

/// Every `done` runs on a later frame.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetDefaults(RemoteValueMap values, Callback done) = 0;
    /// Asks the server, unless the last successful fetch is younger than `cacheSeconds`.
    virtual void Fetch(double cacheSeconds, Callback done) = 0;
    virtual bool LastFetchSucceeded() const = 0;
    /// Makes the fetched values the current ones.
    virtual void Activate(Callback done) = 0;

    /// The activated values, and the defaults for other keys.
    virtual RemoteValueMap AllValues() const = 0;
    /// Empty for an unknown key.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

/// The embedded back end: one JSON object at the address in the "remoteValues" settings. Without an address it is
/// not available.
IRemoteValues& RemoteValues();

}  // namespace Sdk
