#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

/// JSON text of anything that has a `Codec`.
namespace Json {

template <class T>
std::string Write(const T& record) {
    return Codec<T>::Write(record).ToJson();
}

/// Unknown keys are passed over and absent ones keep their defaults. None for text that is not a `T`.
template <class T>
std::optional<T> Read(std::string_view text) {
    const std::optional<Value> value = Value::ParseJson(text);
    if (!value || value->IsNull()) return std::nullopt;
    try {
        Reader reader{Reader::Source::Json};
        T record{};
        Codec<T>::Read(reader, *value, record);
        return record;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

}  // namespace Json
