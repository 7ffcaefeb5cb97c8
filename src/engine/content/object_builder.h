#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/content/object_plan.h"
#include "engine/scene/scene_object.h"

/// Makes objects from plans: first every object and component, so that references can point anywhere, then the fields.
/// What it makes is outside the scene, and inert.
class ObjectBuilder {
public:
    using Trees = std::vector<std::unique_ptr<SceneObject>>;

    static Trees Build(std::span<const ObjectPlan> plans);

    explicit ObjectBuilder(std::span<const ObjectPlan> plans);
    /// Throws a `ContentError` for a faulty field or a broken rule.
    void FillFields() const;

    /// The shallowest objects of that name below `from`; with `outwards`, `from` itself comes next, then what is below
    /// its parent, and so on.
    std::vector<SceneObject*> Nearest(const SceneObject& from, std::string_view name, bool outwards) const;

    Trees trees;

private:
    /// In file order, so an object's descendants are the entries after it, up to `end`.
    struct Entry {
        SceneObject* object;
        const ObjectPlan* plan;
        int depth;
        size_t end = 0;
    };

    std::unique_ptr<SceneObject> Make(const ObjectPlan& plan, int depth);
    std::vector<SceneObject*> Shallowest(std::string_view name, size_t begin, size_t end) const;

    std::vector<Entry> entries;
    std::unordered_map<const SceneObject*, size_t> indexOf;
    std::unordered_map<std::string_view, std::vector<size_t>> byName;
};
