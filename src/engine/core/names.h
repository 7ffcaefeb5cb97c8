#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

/// A type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// A type's name without namespaces or template arguments: what content calls the class.
std::string TypeName(const std::type_info& type);

namespace detail {

/// Empty for a value that has no enumerator, which compilers print as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view{} : name;
}

template <class E, int... Known>
constexpr auto EnumeratorNames() {
    constexpr int next = sizeof...(Known);
    if constexpr (EnumeratorName<static_cast<E>(next)>().empty()) {
        return std::array<std::string_view, next>{EnumeratorName<static_cast<E>(Known)>()...};
    } else {
        return EnumeratorNames<E, Known..., next>();
    }
}

}  // namespace detail

/// The enumerators of an `enum class` whose values count up from 0.
template <class E>
inline constexpr auto EnumNames = detail::EnumeratorNames<E>();

/// Empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view{};
}
