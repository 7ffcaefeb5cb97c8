/*
 * Builds one tree of settings from the content's defaults and the file of overrides, and checks it
 * whole before handing it out. A subsystem keeps the tree, so later calls to `Tree` return what
 * the first worked out.
 */
#include "engine/content/settings.h"

#include "engine/content/class_registry.h"
#include "engine/content/resource_store.h"
#include "engine/core/engine.h"

namespace {

// Overrides may only set what the defaults have. Over `sound: {volume: 1}`, `sound: {volum: 2}`
// fails at `volum`, and `sound: 2` fails for not being a map. The values themselves are left to
// `CheckAll`.
void CheckKnown(const Value& defaults, const Value& overrides) {
    if (!defaults.IsMap()) return;
    if (!overrides.IsMap()) throw ContentError(overrides.Where(), "", "expected a map of settings");
    for (const auto& [key, value] : overrides.Entries()) {
        if (!defaults.Find(key)) throw ContentError(value.Where(), key, "unknown setting");
        CheckKnown(defaults[key], value);
    }
}

struct LoadedSettings : Referable {
    LoadedSettings() : tree(Subsystem<ResourceStore>().Document("settings")) {
        if (!tree.IsMap()) throw ContentError({}, "settings.yaml", "is missing from the content");
        const std::filesystem::path& file = Engine::Current().Options().settingsFile;
        const Value overrides = file.empty() ? Value{} : ReadYamlFile(file, file.string());
        if (!overrides.IsNull()) {
            CheckKnown(tree, overrides);
            tree = tree.MergedWith(overrides);
        }
        CheckAll();
    }

    /// Every setting, so that a wrong one stops the start rather than the game.
    void CheckAll() const {
        const auto& sections = Engine::Current().Options().classes->SettingsSections();
        for (const auto& [name, section] : tree.Entries()) {
            if (!sections.contains(name)) throw ContentError(section.Where(), name, "is read by no class");
        }
        for (const auto& [name, check] : sections) {
            Reader reader;
            const Reader::InField in(reader, name);
            // A section that the tree lacks is passed as none, so its reader decides whether that
            // will do.
            check(reader, tree[name]);
        }
    }

    Value tree;
};

}  // namespace

Value Settings::Tree() { return Subsystem<LoadedSettings>().tree; }
