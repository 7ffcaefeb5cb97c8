#pragma once

#include <optional>
#include <string>

/// The service's current value for a key; none when it does not convert.
namespace API::RemoteConfig::RemoteConfigHelper {

std::optional<bool> GetBool(const std::string& key);
/// Cut to 32 bits.
std::optional<int> GetInt(const std::string& key);
std::optional<float> GetFloat(const std::string& key);
std::string GetString(const std::string& key);

}  // namespace API::RemoteConfig::RemoteConfigHelper
