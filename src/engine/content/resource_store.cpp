/*
 * Turns paths and values written in place into assets and templates, and keeps them for later
 * calls. `Document` supplies the YAML and `RecordClass` tells records from the rest; records go
 * through `WithBases` and `Substitute` into `MakeRecord`, templates through `ObjectPlan` into
 * `MakePrototype`. Loads can re-enter each other, since reading a field may ask for another asset
 * or template, so records and prototypes are entered before their fields are read. That relies on
 * `std::map` keeping references to its entries valid while others are added. `assets` owns the
 * assets, and the maps only point at them.
 */
#include "engine/content/resource_store.h"

#include "engine/content/class_registry.h"
#include "engine/content/object_builder.h"
#include "engine/content/resources.h"
#include "engine/content/substitution.h"
#include "engine/content/text_file.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"

namespace {

/// The bases of one record, far more than any needs (the shipped data uses none); beyond them it is taken to use
/// itself.
constexpr int MostRecordBases = 32;

const ClassRegistry& Classes() { return *Engine::Current().Options().classes; }

}  // namespace

Value ReadYamlFile(const std::filesystem::path& file, const std::string& name) {
    return Value::ParseYaml(ReadTextFile(file, name), name);
}

// A path without a file of its own is an entry of the path one step shorter: without a/b/c.yaml,
// "a/b/c" is "c" among the `entries` of "a/b", which may itself be an entry. A path that gives
// nothing is not kept, so it is looked for again next time.
Value ResourceStore::Document(const std::string& path) {
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    Value document;
    if (const auto file = Resources::FindFile(path + ".yaml")) {
        document = ReadYamlFile(*file, path + ".yaml");
    } else if (const size_t slash = path.find_last_of('/'); slash != path.npos) {
        document = Document(path.substr(0, slash))["entries"][path.substr(slash + 1)];
    }
    if (!document.IsNull()) documents[path] = document;
    return document;
}

// The bases are merged first, and the record's own fields go over them. The depth turns a circle
// of `use` into an error instead of endless recursion.
Value ResourceStore::WithBases(const Value& record, int depth) {
    const Value* use = record.Find("use");
    if (!use) return record;
    if (depth > MostRecordBases) throw ContentError(use->Where(), "use", use->Text() + " uses itself");
    std::vector<Value::Entry> own = record.Entries();
    std::erase_if(own, [](const Value::Entry& entry) { return entry.first == "use"; });
    return WithBases(Base(*use), depth + 1).MergedWith(Value::OfMap(std::move(own), record.Where()));
}

Value ResourceStore::Base(const Value& use) {
    const Value base = Document(use.Text());
    if (!base.IsMap()) throw ContentError(use.Where(), "use", "nothing is called \"" + use.Text() + "\"");
    return base;
}

const ClassInfo* ResourceStore::RecordClass(const Value& document) {
    // A record's own `record` comes before its bases'. A longer chain of bases is no record's but a template's.
    Value base = document;
    for (int depth = 0; depth <= MostRecordBases; ++depth) {
        if (const Value* name = base.Find("record")) {
            // An empty `record` means no record, whatever the bases name.
            if (name->IsNull()) return nullptr;
            const ClassInfo* info = Classes().Find(name->Text());
            if (!info || info->isComponent || !info->extension.empty()) {
                throw ContentError(name->Where(), "record", "unknown record class \"" + name->Text() + "\"");
            }
            return info;
        }
        const Value* use = base.Find("use");
        if (!use) return nullptr;
        base = Base(*use);
    }
    return nullptr;
}

std::vector<ObjectPlan> ResourceStore::ScenePlans(const std::string& path) {
    const Value document = Document(path);
    if (document.IsNull()) throw ContentError({}, path + ".yaml", "there is no such scene");
    return ObjectPlan::OfScene(document);
}

Asset* ResourceStore::LoadAsset(const std::string& path) {
    if (const auto known = assetsByPath.find(path); known != assetsByPath.end()) return known->second;
    const Value document = Document(path);
    if (const ClassInfo* info = RecordClass(document)) {
        MakeRecord(document, *info, path, assetsByPath[path]);
        return assetsByPath[path];
    }
    // Only a path without a record gets here. The first class whose extension has a file wins, and
    // the asset is entered only once its file is read.
    for (const auto& [name, info] : Classes().All()) {
        const auto file = info.extension.empty() ? std::nullopt : Resources::FindFile(path + info.extension);
        if (!file) continue;
        Asset& asset = MakeAsset(info, path);
        asset.ReadFile(*file);
        return assetsByPath[path] = &asset;
    }
    return nullptr;
}

Asset& ResourceStore::AssetInPlace(const Value& record, const std::string& defaultClass) {
    auto& [kept, asset] = assetsInPlace[record.Identity()];
    if (asset) return *asset;
    // Holding the value keeps its identity, which is the key, from passing to another value later.
    kept = record;
    const ClassInfo* info = RecordClass(record);
    if (!info) info = Classes().Find(defaultClass);
    if (!info || !info->extension.empty())
        throw ContentError(record.Where(), "", "expected a " + defaultClass + "'s path");
    MakeRecord(record, *info, "", asset);
    return *asset;
}

// The cast is unchecked, so `info` must be of an asset class. References to the asset last while
// `assets` grows, as only the pointers move.
Asset& ResourceStore::MakeAsset(const ClassInfo& info, const std::string& path) {
    Asset& asset = *assets.emplace_back(static_cast<Asset*>(info.make().release()));
    asset.path = path;
    return asset;
}

void ResourceStore::MakeRecord(const Value& record, const ClassInfo& info, const std::string& path, Asset*& cached) {
    cached = &MakeAsset(info, path);
    // The schema needs the address of the whole object, which can differ from that of its `Asset`
    // base.
    void* const object = dynamic_cast<void*>(cached);
    Names names;
    const Value fields = Substitute(WithBases(record), names);
    pendingRules.push_back([&info, fields, object] {
        Reader reader;
        const Reader::InField in(reader, info.name);
        info.schema().CheckRules(reader, fields, object);
    });

    // Reading a field can come back here for another record. If A and B refer to each other, B is
    // read at a count of 2 and finds A half filled, so the rules of both wait until the count is 0
    // again.
    ++recordsBeingRead;
    try {
        Reader reader;
        const Reader::InField in(reader, info.name);
        info.schema().ReadFields(reader, fields, object, "record");
    } catch (const ContentError&) {
        --recordsBeingRead;
        pendingRules.clear();
        throw;
    }
    if (--recordsBeingRead > 0) return;
    // The list is emptied first, so that a check that throws leaves nothing behind for the next
    // load.
    for (const auto& check : std::exchange(pendingRules, {})) check();
}

const TemplateSource* ResourceStore::LoadTemplate(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) return &known->second;
    const Value document = Document(path);
    if (!document.IsMap() || document.Find("entries") || RecordClass(document)) return nullptr;
    TemplateSource& source = templates.emplace(path, TemplateSource{path, ObjectPlan::OfTemplate(path)}).first->second;
    MakePrototype(source);
    return &source;
}

const TemplateSource& ResourceStore::TemplateInPlace(const Value& object) {
    auto& [kept, source] = templatesInPlace[object.Identity()];
    if (source.prototype) return source;
    kept = object;
    source.plan = ObjectPlan::Of(object);
    MakePrototype(source);
    return source;
}

void ResourceStore::MakePrototype(TemplateSource& source) {
    // Kept before its fields are read, so that templates can refer to each other.
    ObjectBuilder builder{{&source.plan, 1}};
    source.prototype = std::move(builder.trees.front());
    builder.FillFields();
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view name) {
    // Joining an absolute name to a root would drop the root. Two dots are refused anywhere, even
    // in "a..b".
    if (name.starts_with('/') || name.find("..") != name.npos) return std::nullopt;
    for (const std::filesystem::path& root : Engine::Current().Options().contentRoots) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(root / name, ignored)) return root / name;
    }
    return std::nullopt;
}

namespace detail {

Asset* LoadAsset(std::string_view path) { return Subsystem<ResourceStore>().LoadAsset(std::string{path}); }

const TemplateSource* LoadTemplate(std::string_view path) {
    return Subsystem<ResourceStore>().LoadTemplate(std::string{path});
}

const SceneObject& TemplatePrototype(const TemplateSource& source) { return *source.prototype; }

SceneObject& InstantiateTemplate(const TemplateSource& source, SceneObject* parent) {
    ObjectBuilder::Trees trees = ObjectBuilder::Build({&source.plan, 1});
    // Taken before `Adopt`, after which `trees` no longer holds it. The clone is built anew from
    // the plan, not copied from the prototype.
    SceneObject& root = *trees.front();
    root.SetName(root.Name() + "(Clone)");
    Subsystem<SceneGraph>().Adopt(std::move(trees), parent);
    return root;
}

}  // namespace detail
