#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/singleton.h"

class Schema;
template <class T>
const Schema& SchemaOf();

namespace API::RemoteConfig {

/// Marks a described field as bound to a remote key: `fields.Add(...).Mark(RemoteValueAttribute{"key"})`.
struct RemoteValueAttribute {
    std::string Key;
};

/// Fetches the remote values once in a run and writes them into the marked fields of the bound objects. Until then
/// those fields hold what the last run fetched.
class RemoteConfigManager : public LumoExtension::Singleton<RemoteConfigManager> {
public:
    using TypedValue = std::variant<bool, int, float, std::string>;

    static void Describe(Fields<RemoteConfigManager>& fields);

    /// Marked fields of other types than those of `TypedValue` are left alone.
    template <class T>
    void Bind(T& target) {
        Bind(target, SchemaOf<T>(), &target);
    }
    /// Only the first call of a run that finds the service available fetches.
    void Init();
    /// Also after a fetch that failed; never when the service is not available.
    bool IsFetchedDatas() const { return isFetchedDatas; }

    /// The first default of a key holds.
    void AddDefault(const std::string& key, const TypedValue& value);
    /// The saved copy of the default's type, or else the default; a text that was never saved is empty.
    static TypedValue TryGetSaveValue(const std::string& key, const TypedValue& defaultValue);
    /// The service's value in the type of `sample`; none when it does not convert.
    static std::optional<TypedValue> GetValue(const TypedValue& sample, const std::string& key);

    static std::string SaveBoolKey(const std::string& key) { return key + "_remote_bool"; }
    static std::string SaveIntKey(const std::string& key) { return key + "_remote_int"; }
    static std::string SaveFloatKey(const std::string& key) { return key + "_remote_float"; }
    static std::string SaveStringKey(const std::string& key) { return key + "_remote_string"; }

    /// The fields are written, and `IsFetchedDatas` is not yet set.
    static inline Event<> OnFetchComplete;

private:
    struct Binding {
        TypedValue Get() const;
        void Set(const TypedValue& value) const;

        Lifetime target;
        std::string key;
        std::variant<bool*, int*, float*, std::string*> member;
    };

    void OnStart() override;
    void Bind(const Referable& target, const Schema& schema, void* object);
    void RegisterDefaults();
    void Fetch();
    void Apply();
    void Print(const std::string& line) const;

    bool showLog = true;
    bool autoInit = true;

    std::map<std::string, TypedValue> defaults;
    std::vector<Binding> bindingTargets;
    bool isFetchedDatas = false;
};

}  // namespace API::RemoteConfig
