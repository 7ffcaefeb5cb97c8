#include "framework/core/prefs_store.h"

#include "framework/core/color_extension.h"
#include "framework/core/prefs_records.h"

namespace LumoExtension::PrefsStoreExtension {

bool GetBool(std::string_view key, bool defaultValue) { return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = Prefs::GetString(key);
    const std::optional<JsonDateTime> stored = Json::Read<JsonDateTime>(text);
    const bool isDate = stored && Value::ParseJson(text)->Find("value");
    return isDate ? DateTime::FromBinary(stored->value).value_or(defaultValue) : defaultValue;
}

void SetDateTime(std::string_view key, DateTime value) { SetValue<JsonDateTime>(key, value); }

Vector3 GetVector3(const std::string& key, Vector3 defaultVector) {
    return {Prefs::GetFloat(key + "_x", defaultVector.x), Prefs::GetFloat(key + "_y", defaultVector.y),
            Prefs::GetFloat(key + "_z", defaultVector.z)};
}

void SetVector3(const std::string& key, Vector3 vect) {
    Prefs::SetFloat(key + "_x", vect.x);
    Prefs::SetFloat(key + "_y", vect.y);
    Prefs::SetFloat(key + "_z", vect.z);
}

Color GetColor(std::string_view key, Color defaultValue) {
    return ColorExtension::ToColor(Prefs::GetString(key), defaultValue);
}

void SetColor(std::string_view key, Color value) { Prefs::SetString(key, ColorExtension::ToHexaCode(value)); }

}  // namespace LumoExtension::PrefsStoreExtension
