/*
 * Reads single values from the remote service and converts them to the types that the config
 * manager binds.
 */
#include "services/remoteconfig/remote_config_helper.h"

#include <cmath>
#include <limits>

#include "sdk/remote_values.h"

namespace API::RemoteConfig::RemoteConfigHelper {

std::optional<bool> GetBool(const std::string& key) { return Sdk::RemoteValues().GetValue(key).AsBool(); }

std::optional<int> GetInt(const std::string& key) {
    const std::optional<int64_t> number = Sdk::RemoteValues().GetValue(key).AsLong();
    if (!number) return std::nullopt;
    // Keeps the low 32 bits: 4294967301, which is 2^32 + 5, becomes 5.
    return static_cast<int>(*number);
}

std::optional<float> GetFloat(const std::string& key) {
    const std::optional<double> number = Sdk::RemoteValues().GetValue(key).AsDouble();
    // Refuses what a float cannot hold, such as 1e39, because casting it would be undefined
    // behaviour.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

std::string GetString(const std::string& key) { return Sdk::RemoteValues().GetValue(key).text; }

}  // namespace API::RemoteConfig::RemoteConfigHelper
