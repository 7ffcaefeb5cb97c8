/*
 * Loads the content found under the content roots, so that the first fault comes out as an
 * exception. `Run` gathers paths without their extensions and gives them to `Visit`, which goes by
 * the shape of the document: a map of entries, a list for a scene, an asset, or else a template.
 * What is built goes to the callbacks that are set.
 */
#include "engine/content/survey.h"

#include <set>

#include "engine/content/object_builder.h"
#include "engine/content/resource_store.h"
#include "engine/content/settings.h"
#include "engine/core/engine.h"

void ContentSurvey::Run() const {
    // Templates are checked alone as well as where they are used: each is worked out once.
    const ObjectPlan::Keeping keeping;
    // Read here because the walk below leaves the path `settings` out.
    Settings::Tree();
    // Being a set, it visits a path found in two roots, or as both `.yaml` and `.svg`, once, and
    // the sorted order keeps the first fault the same from run to run.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : Engine::Current().Options().contentRoots) {
        std::error_code ignored;
        for (const auto& file : std::filesystem::recursive_directory_iterator{root, ignored}) {
            std::filesystem::path path = file.path().lexically_relative(root);
            if (path.extension() == ".yaml" || path.extension() == ".svg") paths.insert(path.replace_extension());
        }
    }
    paths.erase("settings");
    for (const std::string& path : paths) Visit(path);
}

void ContentSurvey::Visit(const std::string& path) const {
    const ObjectPlan::Keeping keeping;
    ResourceStore& store = Subsystem<ResourceStore>();
    const Value document = store.Document(path);
    if (const Value* entries = document.Find("entries")) {
        if (!entries->IsMap() || document.Entries().size() > 1) {
            throw ContentError(entries->Where(), "entries", "must be a map, alone in its file");
        }
        // An entry `b` in the file `a` is visited as the resource `a/b`.
        for (const auto& [name, entry] : entries->Entries()) Visit(path + "/" + name);
    } else if (document.IsList()) {
        const ObjectBuilder::Trees trees = ObjectBuilder::Build(store.ScenePlans(path));
        // These pointers borrow from `trees`, so they hold only until the callback returns.
        std::vector<const SceneObject*> roots;
        for (const auto& tree : trees) roots.push_back(tree.get());
        if (onObjects) onObjects(path, roots);
    } else if (const Asset* asset = store.LoadAsset(path)) {
        if (onAsset) onAsset(*asset);
    } else if (!document.IsMap()) {
        throw ContentError(document.Where(), path, "is no scene, template or record");
    } else if (path.starts_with("Kit/")) {
        // Works out the plan only: no objects are built and `onObjects` hears nothing.
        ObjectPlan::OfTemplate(path);
    } else {
        const SceneObject* root = store.LoadTemplate(path)->prototype.get();
        if (onObjects) onObjects(path, {&root, 1});
    }
}
