#pragma once

#include <string_view>

#include "engine/content/fields.h"

/// content/settings.yaml, overridden key by key by the file that `--settings` names.
namespace Settings {

/// The first call checks every section, as the class that `ClassRegistry::AddSettings` gave it reads it, and throws a
/// `ContentError` for the first fault.
Value Tree();

/// One top-level section as a described record. Throws a `ContentError` when it is faulty.
template <class T>
T Section(std::string_view name) {
    Reader reader;
    const Reader::InField in(reader, name);
    T section{};
    Codec<T>::Read(reader, Tree()[name], section);
    return section;
}

}  // namespace Settings
