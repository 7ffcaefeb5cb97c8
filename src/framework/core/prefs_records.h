#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"
#include "framework/core/prefs_store.h"

namespace LumoExtension {

/// A date as a record: its binary form.
struct JsonDateTime {
    static void Describe(Fields<JsonDateTime>& fields) { fields.Add("value", &JsonDateTime::value); }

    JsonDateTime(DateTime date = {}) : value(date.ToBinary()) {}
    /// The earliest date for a number that is none.
    operator DateTime() const { return DateTime::FromBinary(value).value_or(DateTime{}); }

    int64_t value;
};

namespace PrefsStoreExtension {

/// A described record, saved as its JSON text.
template <class T>
T GetValue(std::string_view key, T defaultValue) {
    return Json::Read<T>(Prefs::GetString(key)).value_or(std::move(defaultValue));
}

template <class T>
void SetValue(std::string_view key, const T& value) {
    Prefs::SetString(key, Json::Write(value));
}

}  // namespace PrefsStoreExtension
}  // namespace LumoExtension

namespace JsonHelper {

template <class T>
struct Wrapper {
    static void Describe(Fields<Wrapper>& fields) { fields.Add("array", &Wrapper::array); }

    std::vector<T> array;
};

/// Empty for a text that is no array of `T`.
template <class T>
std::vector<T> getJsonArray(const std::string& json) {
    return Json::Read<Wrapper<T>>("{ \"array\": " + json + "}").value_or(Wrapper<T>{}).array;
}

}  // namespace JsonHelper
