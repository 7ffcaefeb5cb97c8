#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"

/// How values other than integers, floats and texts are saved. A key that is missing, or whose text is not of the
/// form asked for, reads as the default. Whole records are in prefs_records.h.
namespace LumoExtension::PrefsStoreExtension {

/// The integer 1 or 0; only 1 reads as true.
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

/// The JSON text of a `JsonDateTime`.
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
void SetDateTime(std::string_view key, DateTime value);

/// Three floats, under the key with "_x", "_y" and "_z".
Vector3 GetVector3(const std::string& key, Vector3 defaultVector);
void SetVector3(const std::string& key, Vector3 vect);

/// "#RRGGBBAA".
Color GetColor(std::string_view key, Color defaultValue);
void SetColor(std::string_view key, Color value);

}  // namespace LumoExtension::PrefsStoreExtension

namespace LumoExtension::PrefsStoreKeys {

inline constexpr char CAN_VIBRATE[] = "can_vibrate";
inline constexpr char IS_AUDIO_ON[] = "is_audio_on_";
inline constexpr char AUDIO_VOLUMN[] = "audio_volumn_";
inline constexpr char IS_RATED_APP[] = "is_rated_app";
inline constexpr char LAST_TIME_LOGIN[] = "last_time_login";
inline constexpr char DAY_LOGIN[] = "day_login";
inline constexpr char RATE_COUNT[] = "rate_count";

}  // namespace LumoExtension::PrefsStoreKeys
