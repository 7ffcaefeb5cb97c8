/*
 * Makes readable type names with the C++ ABI's demangler.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, as they may hold colons themselves: "a::Box<b::C>" becomes
    // "a::Box", then "Box".
    name = name.substr(0, name.find('<'));
    return name.substr(name.find_last_of(':') + 1);
}
