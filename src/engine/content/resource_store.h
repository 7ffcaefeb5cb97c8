#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/object_plan.h"
#include "engine/scene/scene_object.h"

struct TemplateSource {
    std::string path;
    ObjectPlan plan;
    std::unique_ptr<SceneObject> prototype;
};

/// `name` is what errors call the file.
Value ReadYamlFile(const std::filesystem::path& file, const std::string& name);

/// Finds, loads and keeps what is authored. Private to the engine and its tools; the game uses `Resources`.
class ResourceStore : public Referable {
public:
    /// The YAML at a resource path: a file, or an entry of one. Null when there is none.
    Value Document(const std::string& path);
    /// The class that a record, or the record it starts from, names; none for anything but a record.
    const ClassInfo* RecordClass(const Value& document);
    /// Throws a `ContentError` when there is no such scene.
    std::vector<ObjectPlan> ScenePlans(const std::string& path);

    Asset* LoadAsset(const std::string& path);
    const TemplateSource* LoadTemplate(const std::string& path);
    // What is written in place is made once, however often its holder is.
    Asset& AssetInPlace(const Value& record, const std::string& defaultClass);
    const TemplateSource& TemplateInPlace(const Value& object);

private:
    Value WithBases(const Value& record, int depth = 0);
    /// What a `use` names, which must be a map.
    Value Base(const Value& use);
    /// `cached` is set before the fields are read, so that records can refer to each other.
    void MakeRecord(const Value& record, const ClassInfo& info, const std::string& path, Asset*& cached);
    Asset& MakeAsset(const ClassInfo& info, const std::string& path);
    static void MakePrototype(TemplateSource& source);

    std::map<std::string, Value> documents;
    std::map<std::string, Asset*> assetsByPath;
    std::map<std::string, TemplateSource> templates;
    std::map<const void*, std::pair<Value, Asset*>> assetsInPlace;
    std::map<const void*, std::pair<Value, TemplateSource>> templatesInPlace;
    std::vector<std::unique_ptr<Asset>> assets;

    int recordsBeingRead = 0;
    std::vector<std::function<void()>> pendingRules;  ///< Checked once the outermost record is read.
};
