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
    /// Reads a section of the settings as a described record, throwing a `ContentError` when it is faulty.
    using SettingsCheck = void (*)(Reader& reader, const Value& section);

    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    /// The class that a top-level section of content/settings.yaml is read as, so that it is checked at the start.
    template <class T>
    void AddSettings(const std::string& section) {
        settings[section] = [](Reader& reader, const Value& value) {
            T read{};
            Codec<T>::Read(reader, value, read);
        };
    }

    const ClassInfo* Find(std::string_view name) const;
    const std::map<std::string, ClassInfo, std::less<>>& All() const { return classes; }
    const std::map<std::string, SettingsCheck, std::less<>>& SettingsSections() const { return settings; }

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
    std::map<std::string, SettingsCheck, std::less<>> settings;
};
