#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/reader.h"
#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/core/names.h"
#include "engine/scene/scene_object.h"

/// How a type is read from a `Value` and written to one. Specialise it to give a type its own spelling in content.
template <class T>
struct Codec;

template <class T>
const Schema& SchemaOf();

/// The types whose codecs are in codec.cpp.
template <class T>
struct BasicCodec {
    static void Read(Reader& reader, const Value& value, T& out);
    static Value Write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : BasicCodec<bool> {};
template <> struct Codec<int> : BasicCodec<int> {};
template <> struct Codec<int64_t> : BasicCodec<int64_t> {};
template <> struct Codec<float> : BasicCodec<float> {};
template <> struct Codec<double> : BasicCodec<double> {};
template <> struct Codec<std::string> : BasicCodec<std::string> {};
template <> struct Codec<Vector2> : BasicCodec<Vector2> {};  ///< [x, y], or one number for both.
template <> struct Codec<Vector3> : BasicCodec<Vector3> {};
template <> struct Codec<Vector4> : BasicCodec<Vector4> {};
template <> struct Codec<Color> : BasicCodec<Color> {};  ///< As `Color::Parse` reads it.
template <> struct Codec<LayerMask> : BasicCodec<LayerMask> {};
template <> struct Codec<Value> : BasicCodec<Value> {};  ///< Kept as written, for its holder to interpret.
// clang-format on

namespace detail {
size_t ReadEnumerator(Reader& reader, const Value& value, std::span<const std::string_view> names);
Asset& ReadAsset(Reader& reader, const Value& value, const std::type_info& wanted);
const TemplateSource& ReadTemplate(Reader& reader, const Value& value);
[[noreturn]] void FailNotA(Reader& reader, const Value& value, const std::type_info& wanted);
/// Calls `subscribe` with the target and the call of each binding in the list.
void ReadBindings(Reader& reader, const Value& value, bool eventHasArgument,
                  const std::function<void(const Referable&, std::function<void(const Value&)>)>& subscribe);
}  // namespace detail

/// A plain class with a `Describe` is a map of its fields.
template <class T>
struct Codec {
    static_assert(
        requires { &T::Describe; }, "a field's type needs a Describe or a Codec");
    static void Read(Reader& reader, const Value& value, T& out) { SchemaOf<T>().Read(reader, value, &out); }
    static Value Write(const T& value) { return SchemaOf<T>().Write(&value); }
};

/// By name in content, by number in JSON.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(Reader& reader, const Value& value, E& out) {
        out = static_cast<E>(detail::ReadEnumerator(reader, value, EnumNames<E>));
    }
    static Value Write(E value) { return Value::OfNumber(static_cast<int>(value)); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(Reader& reader, const Value& value, std::vector<T>& out) {
        if (!value.IsList()) reader.Fail(value, "expected a list");
        // Filled in place: the rules of the elements are checked later, where they lie.
        out.clear();
        out.resize(value.Items().size());
        for (size_t i = 0; i < out.size(); ++i) Codec<T>::Read(reader, value.Items()[i], out[i]);
    }
    static Value Write(const std::vector<T>& list) {
        std::vector<Value> items;
        for (const T& item : list) items.push_back(Codec<T>::Write(item));
        return Value::OfList(std::move(items));
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(Reader& reader, const Value& value, std::map<std::string, T>& out) {
        if (!value.IsMap()) reader.Fail(value, "expected a map");
        for (const auto& [key, item] : value.Entries()) {
            const Reader::InField in(reader, key);
            Codec<T>::Read(reader, item, out[key]);
        }
    }
    static Value Write(const std::map<std::string, T>& map) {
        std::vector<Value::Entry> entries;
        for (const auto& [key, item] : map) entries.emplace_back(key, Codec<T>::Write(item));
        return Value::OfMap(std::move(entries));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Value& value, std::optional<T>& out) {
        out.reset();
        if (!value.IsNull()) Codec<T>::Read(reader, value, out.emplace());
    }
    static Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Value{}; }
};

/// An asset by its path, or written in place as a map. An object, or its component, as `Reader::FindObject` names it;
/// "^" is the nearest such component on the holder or above it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Value& value, Ref<T>& out) {
        static_assert(sizeof(T) > 0, "include the header of a referenced class where its holder is described");
        if (value.IsNull()) {
            out = nullptr;
            return;
        }
        if constexpr (std::is_base_of_v<Asset, T>) {
            out = dynamic_cast<T*>(&detail::ReadAsset(reader, value, typeid(T)));
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            out = &reader.FindObject(value);
        } else {
            out = value.Text() == "^" ? reader.Holder(value).GetInParents<T>() : reader.FindObject(value).Get<T>();
        }
        if (!out) detail::FailNotA(reader, value, typeid(T));
    }
    static Value Write(const Ref<T>&) { return {}; }
};

/// By its path, or written in place as an object.
template <class T>
struct Codec<Template<T>> {
    static void Read(Reader& reader, const Value& value, Template<T>& out) {
        out = value.IsNull() ? Template<T>{} : Template<T>{&detail::ReadTemplate(reader, value)};
        if constexpr (!std::is_same_v<T, SceneObject>) {
            if (out && !detail::TemplatePrototype(*out.Source()).template Get<T>()) {
                detail::FailNotA(reader, value, typeid(T));
            }
        }
    }
    static Value Write(const Template<T>&) { return {}; }
};

/// A list of bindings: `{target: Door, call: Toggler.Open}` or `{target: Lamp, call: SetActive, with: true}`.
/// Without `with`, an operation that takes an argument gets the event's.
template <class... Args>
struct Codec<Event<Args...>> {
    static_assert(sizeof...(Args) <= 1, "content binds events of at most one argument");
    static void Read(Reader& reader, const Value& value, Event<Args...>& out) {
        detail::ReadBindings(reader, value, sizeof...(Args) == 1, [&out](const Referable& target, auto call) {
            out.Subscribe(&target, [call](Args... args) { call(Value{Codec<Args>::Write(args)...}); });
        });
    }
    static Value Write(const Event<Args...>&) { return {}; }
};
