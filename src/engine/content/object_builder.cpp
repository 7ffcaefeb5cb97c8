/*
 * Building takes two passes. The constructor makes the trees and indexes each object by position
 * and by name, then `FillFields` reads the fields and tests the rules. The index refers to the
 * plans, so they must outlive the builder. `Nearest` searches it by ranges of positions, which
 * relies on `Make` recording a parent before its children.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/content/class_registry.h"
#include "engine/scene/scene_graph.h"

ObjectBuilder::Trees ObjectBuilder::Build(std::span<const ObjectPlan> plans) {
    ObjectBuilder builder{plans};
    builder.FillFields();
    return std::move(builder.trees);
}

ObjectBuilder::ObjectBuilder(std::span<const ObjectPlan> plans) {
    for (const ObjectPlan& plan : plans) trees.push_back(Make(plan, 0));
}

std::unique_ptr<SceneObject> ObjectBuilder::Make(const ObjectPlan& plan, int depth) {
    std::unique_ptr<SceneObject> object = SceneGraph::NewObject(plan.name);
    object->tag = plan.tag;
    object->layer = plan.layer;
    object->activeSelf = plan.active;
    object->isStatic = plan.isStatic;
    object->localPosition = plan.at;
    object->localRotation = Math::Euler(plan.turn);
    object->localScale = plan.scale;
    for (const ObjectPlan::Part& part : plan.components) {
        object->Attach(std::unique_ptr<Component>{static_cast<Component*>(part.info->make().release())});
    }

    // Kept as an index because the calls for the children grow `entries`. If a root has children A
    // and C, and A has child B, they get 0, 1, 3 and 2, and A's `end` is 3.
    const size_t index = entries.size();
    entries.push_back({object.get(), &plan, depth});
    indexOf[object.get()] = index;
    byName[plan.name].push_back(index);
    for (const auto& child : plan.children) {
        object->children.emplace_back(Make(*child, depth + 1).release())->parent = object.get();
    }
    entries[index].end = entries.size();
    return object;
}

void ObjectBuilder::FillFields() const {
    const auto eachComponent = [this](const auto& visit) {
        for (const Entry& entry : entries) {
            Reader reader{*this, *entry.object};
            for (size_t i = 0; i < entry.plan->components.size(); ++i) {
                const ObjectPlan::Part& part = entry.plan->components[i];
                const Reader::InField in(reader, part.key);
                visit(reader, part, *entry.object->components[i]);
            }
        }
    };
    eachComponent([](Reader& reader, const ObjectPlan::Part& part, Component& component) {
        // The schema casts a `void*` back to the concrete class, so it needs the address of the
        // whole object, which may differ from that of its `Component` base.
        part.info->schema().ReadFields(reader, part.fields, dynamic_cast<void*>(&component), "enabled");
        const Reader::InField in(reader, "enabled");
        if (const Value* enabled = part.fields.Find("enabled")) Codec<bool>::Read(reader, *enabled, component.enabled);
    });
    // A separate pass, since a rule may look at other objects, whose fields must be read by then.
    eachComponent([](Reader& reader, const ObjectPlan::Part& part, Component& component) {
        part.info->schema().CheckRules(reader, part.fields, dynamic_cast<void*>(&component));
    });
}

// Throws `std::out_of_range` if this builder did not make `from`. A root without a match falls
// back to all the trees.
std::vector<SceneObject*> ObjectBuilder::Nearest(const SceneObject& from, std::string_view name, bool outwards) const {
    const size_t index = indexOf.at(&from);
    std::vector<SceneObject*> found = Shallowest(name, index + 1, entries[index].end);
    if (!found.empty() || !outwards) return found;
    if (from.Name() == name) return {entries[index].object};
    return from.Parent() ? Nearest(*from.Parent(), name, true) : Shallowest(name, 0, entries.size());
}

std::vector<SceneObject*> ObjectBuilder::Shallowest(std::string_view name, size_t begin, size_t end) const {
    std::vector<SceneObject*> found;
    const auto named = byName.find(name);
    if (named == byName.end()) return found;

    // Matches at depths 3, 2, 4, 2 leave the two at depth 2, in file order.
    int depth = std::numeric_limits<int>::max();
    for (auto index = std::ranges::lower_bound(named->second, begin); index != named->second.end() && *index < end;
         ++index) {
        const Entry& entry = entries[*index];
        if (entry.depth < depth) found.clear();
        if (entry.depth <= depth) found.push_back(entry.object);
        depth = std::min(depth, entry.depth);
    }
    return found;
}
