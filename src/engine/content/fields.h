#pragma once

#include "engine/content/codec.h"

namespace detail {

template <class M>
const SceneObject* Referent(const M& member) {
    if constexpr (std::is_same_v<M, Ref<SceneObject>>) {
        return member;
    } else if constexpr (requires { member.Get()->Object(); }) {
        return member ? &member->Object() : nullptr;
    } else if constexpr (requires { member.front().Get(); }) {
        return member.empty() ? nullptr : Referent(member.front());
    } else {
        return nullptr;
    }
}

using CopyCount = int64_t (*)(const Value& value);

/// The copies that a value of a described class asks for, also through lists, maps and optionals of one; none for
/// another type.
template <class M>
constexpr CopyCount CopiesWithin = nullptr;
template <class M>
requires requires { &M::Describe; }
constexpr CopyCount CopiesWithin<M> = [](const Value& value) { return SchemaOf<M>().CopiesIn(value); };
template <class M>
requires(CopiesWithin<M> != nullptr) constexpr CopyCount CopiesWithin<std::optional<M>> = CopiesWithin<M>;
template <class M>
requires(CopiesWithin<M> != nullptr) constexpr CopyCount CopiesWithin<std::vector<M>> = [](const Value& value) {
    int64_t copies = 0;
    for (const Value& item : value.Items()) copies += CopiesWithin<M>(item);
    return copies;
};
template <class M>
requires(CopiesWithin<M> !=
         nullptr) constexpr CopyCount CopiesWithin<std::map<std::string, M>> = [](const Value& value) {
    int64_t copies = 0;
    for (const auto& [key, item] : value.Entries()) copies += CopiesWithin<M>(item);
    return copies;
};

template <class M>
constexpr bool IsReferenceList = false;
template <class T>
constexpr bool IsReferenceList<std::vector<Ref<T>>> = true;
template <class T>
constexpr bool IsReferenceList<std::vector<Template<T>>> = true;

}  // namespace detail

/// What a class's `static void Describe(Fields<T>&)` fills in. Loading content, JSON records and remote values all
/// work from it. A class without a `Describe` of its own has its base's.
template <class T>
class Fields {
public:
    explicit Fields(Schema& target) : schema(target) {}

    /// Takes over the description of a base class.
    template <class Base>
    void Inherit() {
        schema.Include(SchemaOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    }

    template <class M, class Holder>
    Field& Add(const char* name, M Holder::*member) {
        Field& field = schema.fields.emplace_back();
        field.name = name;
        field.type = &typeid(M);
        field.locate = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        field.read = [](Reader& reader, const Value& value, void* out) {
            Codec<M>::Read(reader, value, *static_cast<M*>(out));
        };
        field.write = [](const void* value) { return Codec<M>::Write(*static_cast<const M*>(value)); };
        field.referent = [](const void* value) { return detail::Referent(*static_cast<const M*>(value)); };
        field.refersByList = detail::IsReferenceList<M>;
        field.copiesWithin = detail::CopiesWithin<M>;
        return field;
    }

    /// Lets content bind an event to a method of no or one argument.
    template <class Result, class Holder, class... Arg>
    void Operation(const char* name, Result (Holder::*method)(Arg...)) {
        static_assert(sizeof...(Arg) <= 1);
        const auto bind = [method](void* self, [[maybe_unused]] Reader& reader, [[maybe_unused]] const Value& given) {
            return Callback{
                std::bind_front(method, static_cast<T*>(self), ReadAs<std::decay_t<Arg>>(reader, given)...)};
        };
        schema.operations.push_back({name, sizeof...(Arg) == 1, bind});
    }

    /// A rule that content must keep, tested once everything the object refers to is loaded.
    void Check(const char* field, std::string problem, bool (*holds)(const T&)) {
        schema.rules.push_back(
            {field, [problem, holds](void* self) { return holds(*static_cast<T*>(self)) ? std::string{} : problem; }});
    }

    /// The same, for a rule that tells what is wrong, or nothing.
    void Check(const char* field, std::string (*problem)(const T&)) {
        schema.rules.push_back({field, [problem](void* self) { return problem(*static_cast<T*>(self)); }});
    }

    /// The component's object must also carry a `Sibling`.
    template <class Sibling>
    void Needs() {
        Check("", "needs a " + TypeName(typeid(Sibling)) + " on its object",
              [](const T& self) { return self.Object().template Get<Sibling>() != nullptr; });
    }

private:
    template <class M>
    static M ReadAs(Reader& reader, const Value& value) {
        M out{};
        Codec<M>::Read(reader, value, out);
        return out;
    }

    Schema& schema;
};

namespace detail {

template <class T, class Described>
void RunDescribe(Fields<T>& fields, void (*describe)(Fields<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(fields);
    } else {
        fields.template Inherit<Described>();
    }
}

}  // namespace detail

template <class T>
const Schema& SchemaOf() {
    static const Schema schema = [] {
        Schema described;
        if constexpr (requires { &T::Describe; }) {
            Fields<T> fields{described};
            detail::RunDescribe(fields, &T::Describe);
        }
        return described;
    }();
    return schema;
}
