/*
 * Keeps classes by name and finds them again.
 */
#include "engine/content/class_registry.h"

#include <stdexcept>

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

void ClassRegistry::Insert(ClassInfo info) {
    const ClassInfo& kept = classes.try_emplace(info.name, info).first->second;
    // Adding a class twice changes nothing; names lack namespaces, so different classes can clash.
    if (kept.schema != info.schema) throw std::logic_error("two classes are called " + info.name);
}
