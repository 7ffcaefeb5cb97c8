#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

/// A component or asset class that content can name.
struct ClassInfo {
    std::string name;  ///< Without namespaces.
    bool isComponent = false;
    std::string extension;  ///< Of its files, for an asset that is not YAML.
    std::unique_ptr<Referable> (*make)() = nullptr;
    const Schema& (*schema)() = nullptr;
};

/// The classes that content can name. Each folder adds its own in a `Register...Classes` function.
class ClassRegistry {
public:
    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    const ClassInfo* Find(std::string_view name) const;
    const std::map<std::string, ClassInfo, std::less<>>& All() const { return classes; }

private:
    template <class T>
    void AddOne() {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>);
        ClassInfo info{TypeName(typeid(T)), std::is_base_of_v<Component, T>};
        if constexpr (requires { T::Extension; }) info.extension = T::Extension;
        info.make = [] { return std::unique_ptr<Referable>{new T}; };
        info.schema = &SchemaOf<T>;
        Insert(std::move(info));
    }
    void Insert(ClassInfo info);

    std::map<std::string, ClassInfo, std::less<>> classes;
};
