/*
 * Carries remote values from the service into bound fields, with saved copies to bridge the time
 * before a fetch. Bind fills a field from its copy, records a default and calls Init. From there
 * control runs through RegisterDefaults, Fetch and Apply, each started by the callback of the step
 * before. Apply saves new copies for the next run, writes the fields of objects that still live,
 * and marks the fetch as done.
 */
#include "services/remoteconfig/remote_config_manager.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/core/lumo_logger.h"
#include "framework/core/prefs_store.h"
#include "sdk/remote_values.h"
#include "services/ads/ad_saved_settings.h"
#include "services/ads/ad_settings.h"
#include "services/remoteconfig/remote_config_helper.h"

using namespace LumoExtension;

namespace API::RemoteConfig {
namespace {

using TypedValue = RemoteConfigManager::TypedValue;

std::string ToText(const TypedValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// Saves a key in every type it converts to, since nothing here tells which type a field will ask
// for: "5" is kept as text, float and int. Where a conversion fails, the older copy of that type
// stays.
void SaveCopies(const std::string& key) {
    using namespace RemoteConfigHelper;
    Prefs::SetString(RemoteConfigManager::SaveStringKey(key), GetString(key));
    if (const auto number = GetFloat(key)) Prefs::SetFloat(RemoteConfigManager::SaveFloatKey(key), *number);
    if (const auto number = GetInt(key)) Prefs::SetInt(RemoteConfigManager::SaveIntKey(key), *number);
    if (const auto flag = GetBool(key)) PrefsStoreExtension::SetBool(RemoteConfigManager::SaveBoolKey(key), *flag);
}

}  // namespace

TypedValue RemoteConfigManager::Binding::Get() const {
    return std::visit([](const auto* field) { return TypedValue{*field}; }, member);
}

void RemoteConfigManager::Binding::Set(const TypedValue& value) const {
    // std::get throws when the types differ, so a value must have the type that Get returns for
    // this binding.
    std::visit([&value]<class T>(T* field) { *field = std::get<T>(value); }, member);
}

void RemoteConfigManager::Describe(Fields<RemoteConfigManager>& fields) {
    fields.Add("showLog", &RemoteConfigManager::showLog);
    fields.Add("autoInit", &RemoteConfigManager::autoInit);
}

void RemoteConfigManager::OnStart() {
    if (autoInit) Init();
}

void RemoteConfigManager::Bind(const Referable& target, const Schema& schema, void* object) {
    for (const Field& field : schema.fields) {
        const auto* attribute = field.GetMark<RemoteValueAttribute>();
        if (!attribute) continue;
        const auto bind = [&](auto* member) {
            // The field is tried as each of the four types, and the null pointers are those that
            // do not match.
            if (!member) return;
            const Binding binding{target.GetLifetime(), attribute->Key, member};
            // The saved copy goes into the field first, so the default recorded next is that copy
            // and not the value from the code.
            binding.Set(TryGetSaveValue(binding.key, binding.Get()));
            AddDefault(binding.key, binding.Get());
            bindingTargets.push_back(binding);
        };
        bind(field.As<bool>(object));
        bind(field.As<int>(object));
        bind(field.As<float>(object));
        bind(field.As<std::string>(object));
    }
    // Each Bind may come here, as may OnStart; RegisterDefaults lets only one of these calls go on
    // to a fetch.
    Init();
}

void RemoteConfigManager::Init() {
    Sdk::RemoteValues().CheckDependencies(WhileAlive(this, [this](bool available) {
        if (available) {
            RegisterDefaults();
        } else {
            Log::Error("RemoteConfigInitFalse");
        }
    }));
}

// Looks up the saved copy itself, so a caller can pass the plain default.
void RemoteConfigManager::AddDefault(const std::string& key, const TypedValue& value) {
    if (defaults.contains(key)) return;
    const TypedValue& saved = defaults[key] = TryGetSaveValue(key, value);
    Print(fmt::format("Add default - saved value: {0} -- {1}", key, ToText(saved)));
}

TypedValue RemoteConfigManager::TryGetSaveValue(const std::string& key, const TypedValue& defaultValue) {
    if (const auto* flag = std::get_if<bool>(&defaultValue))
        return PrefsStoreExtension::GetBool(SaveBoolKey(key), *flag);
    if (const auto* number = std::get_if<int>(&defaultValue)) return Prefs::GetInt(SaveIntKey(key), *number);
    if (const auto* number = std::get_if<float>(&defaultValue)) return Prefs::GetFloat(SaveFloatKey(key), *number);
    return Prefs::GetString(SaveStringKey(key));
}

std::optional<TypedValue> RemoteConfigManager::GetValue(const TypedValue& sample, const std::string& key) {
    if (std::holds_alternative<bool>(sample)) return RemoteConfigHelper::GetBool(key);
    if (std::holds_alternative<int>(sample)) return RemoteConfigHelper::GetInt(key);
    if (std::holds_alternative<float>(sample)) return RemoteConfigHelper::GetFloat(key);
    return RemoteConfigHelper::GetString(key);
}

void RemoteConfigManager::RegisterDefaults() {
    const std::string advertKey = Ads::AdManagerConfig::FromSettings().RemoteConfigKey;
    // The advert key doubles as the mark that this step has run: a second call finds it in the map
    // and returns. Defaults added later are therefore not sent to the service.
    const bool isFirst = defaults.try_emplace(advertKey, Prefs::GetString(AdPrefsKeys::Settings)).second;
    if (!isFirst) return;

    Sdk::RemoteValueMap texts;
    for (const auto& [key, value] : defaults) {
        texts[key] = {ToText(value)};
        Print(fmt::format("Init default: {0} -- {1}", key, texts[key].text));
    }
    Sdk::RemoteValues().SetDefaults(std::move(texts), WhileAlive(this, [this] { Fetch(); }));
}

void RemoteConfigManager::Fetch() {
    // Wrapped once here, so the inner callback needs no `this` of its own.
    const Callback apply = WhileAlive(this, [this] { Apply(); });
    Sdk::RemoteValues().Fetch(0, [apply] {
        if (Sdk::RemoteValues().LastFetchSucceeded()) {
            Sdk::RemoteValues().Activate(apply);
        } else {
            // A failed fetch still ends in Apply, with the values the service has at that point,
            // so that code waiting for IsFetchedDatas goes on.
            apply();
        }
    });
}

void RemoteConfigManager::Apply() {
    Print("<================ Fetch complete ===============>");
    for (const auto& [key, value] : Sdk::RemoteValues().AllValues()) {
        Print(key + ": " + value.text);
        SaveCopies(key);
    }
    Print("<===============================================>");

    for (const Binding& binding : bindingTargets) {
        // The member pointer leads into the target object, so this check must come before Get or
        // Set.
        if (!binding.target.IsAlive()) continue;
        // A value that does not convert leaves the field as it was.
        if (const auto value = GetValue(binding.Get(), binding.key)) binding.Set(*value);
    }
    OnFetchComplete.Raise();
    // Set last, so whoever polls it finds the fields written and the listeners already called.
    isFetchedDatas = true;
}

void RemoteConfigManager::Print(const std::string& line) const {
    if (showLog) LumoLogger::Log("[RemoteConfigs] " + line, LumoLogger::Yellow);
}

}  // namespace API::RemoteConfig
