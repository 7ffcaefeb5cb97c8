#include "engine/content/object_plan.h"

#include <algorithm>
#include <deque>

#include "engine/content/class_registry.h"
#include "engine/content/resource_store.h"
#include "engine/content/substitution.h"
#include "engine/core/engine.h"

namespace {

struct PlanFields : ObjectPlan {
    static void Describe(Fields<PlanFields>& fields) {
        fields.Add("name", &ObjectPlan::name);
        fields.Add("tag", &ObjectPlan::tag);
        fields.Add("at", &ObjectPlan::at);
        fields.Add("turn", &ObjectPlan::turn);
        fields.Add("scale", &ObjectPlan::scale);
        fields.Add("layer", &ObjectPlan::layer);
        fields.Add("active", &ObjectPlan::active);
        fields.Add("static", &ObjectPlan::isStatic);
    }
};

Value Without(const Value& map, std::string_view key) {
    std::vector<Value::Entry> entries = map.Entries();
    std::erase_if(entries, [key](const Value::Entry& entry) { return entry.first == key; });
    return Value::OfMap(std::move(entries), map.Where());
}

class Planner {
public:
    ObjectPlan Plan(const Value& object) {
        if (!object.IsMap()) throw ContentError(object.Where(), "", "expected an object");
        const Value* use = object.Find("use");
        // A template's root is counted where it is written, so that an object that uses one counts once.
        if (!use) budget.Spend(Budget::Objects, 1, object, "");
        Value parameters;
        ObjectPlan plan = use ? Use(*use, object, parameters) : ObjectPlan{};
        Apply(plan, object, parameters);
        return plan;
    }

    /// The template that `path` names, with the parameters that `user` gives. Also tells which parameters it has.
    ObjectPlan Use(const Value& path, const Value& user, Value& parameters) {
        const Value document = Subsystem<ResourceStore>().Document(path.Text());
        if (!document.IsMap() || document.Find("entries") || document.Find("record")) {
            throw ContentError(path.Where(), "use", "no template \"" + path.Text() + "\"");
        }
        if (std::ranges::count(inUse, path.Text()))
            throw ContentError(path.Where(), "use", path.Text() + " uses itself");

        Names names;
        parameters = document["params"];
        for (const auto& [name, fallback] : parameters.Entries()) {
            const Value* given = user.Find(name);
            names.emplace_back(name, given ? *given : Substitute(fallback, names, budget));
        }

        inUse.push_back(path.Text());
        const bool outermost = !budget.outermostUse && path.Where().file;
        if (outermost) budget.outermostUse = &path;
        ObjectPlan plan = Plan(Substitute(Without(document, "params"), names, budget));
        if (outermost) budget.outermostUse = nullptr;
        inUse.pop_back();
        if (!document.Find("name")) plan.name = path.Text().substr(path.Text().find_last_of('/') + 1);
        return plan;
    }

    /// A scene's list, with its own `let` and repeats.
    Value Substituted(const Value& document) {
        Names names;
        return Substitute(document, names, budget);
    }

private:
    void Apply(ObjectPlan& plan, const Value& object, const Value& parameters) {
        PlanFields own;
        static_cast<ObjectPlan&>(own) = std::move(plan);
        for (const auto& [key, value] : object.Entries()) {
            if (key == "use" || key == "children" || key == "override" || parameters.Find(key)) continue;
            if (const Field* field = SchemaOf<PlanFields>().FindField(key)) {
                Reader reader;
                const Reader::InField in(reader, key);
                field->read(reader, value, field->locate(&own));
            } else {
                ApplyComponent(own, key, value);
            }
        }
        plan = std::move(own);

        if (const Value* overrides = object.Find("override")) {
            if (!overrides->IsMap()) throw ContentError(overrides->Where(), "override", "expected a map by name");
            for (const auto& [name, changes] : overrides->Entries()) Override(plan, name, changes);
        }
        if (const Value* children = object.Find("children")) {
            if (!children->IsList()) throw ContentError(children->Where(), "children", "expected a list");
            for (const Value& child : children->Items()) plan.children.push_back(Plan(child));
        }
    }

    static void ApplyComponent(ObjectPlan& plan, const std::string& key, const Value& fields) {
        const ClassInfo* info = Engine::Current().Options().classes->Find(key.substr(0, key.find('#')));
        if (!info || !info->isComponent)
            throw ContentError(fields.Where(), key, "unknown component class or parameter");

        const auto existing = std::ranges::find(plan.components, key, &ObjectPlan::Part::key);
        const bool removed = fields.IsFlag() && !fields.Flag();
        if (existing == plan.components.end()) {
            if (!removed) plan.components.push_back({key, info, fields});
        } else if (removed) {
            plan.components.erase(existing);
        } else if (!fields.IsNull()) {
            existing->fields = existing->fields.MergedWith(fields);
        }
    }

    void Override(ObjectPlan& root, std::string_view path, const Value& changes) {
        const std::string_view name = path.substr(0, path.find('/'));
        for (std::deque<ObjectPlan*> parents{&root}; !parents.empty(); parents.pop_front()) {
            std::vector<ObjectPlan>& children = parents.front()->children;
            const auto found = std::ranges::find(children, name, &ObjectPlan::name);
            if (found == children.end()) {
                for (ObjectPlan& child : children) parents.push_back(&child);
                continue;
            }
            if (name != path) return Override(*found, path.substr(name.size() + 1), changes);
            if (changes.IsMap() && !changes.Find("use")) return Apply(*found, changes, {});
            if (!changes.IsFlag() || changes.Flag())
                throw ContentError(changes.Where(), name, "expected changes or false");
            children.erase(found);
            return;
        }
        throw ContentError(changes.Where(), "override", "the template has no \"" + std::string{name} + "\"");
    }

    Budget budget;
    std::vector<std::string> inUse;
};

}  // namespace

ObjectPlan ObjectPlan::Of(const Value& object) { return Planner{}.Plan(object); }

ObjectPlan ObjectPlan::OfTemplate(const std::string& path) {
    Value parameters;
    return Planner{}.Use(Value::OfText(path), {}, parameters);
}

std::vector<ObjectPlan> ObjectPlan::OfScene(const Value& document) {
    if (!document.IsList()) throw ContentError(document.Where(), "", "a scene is a list of objects");
    Planner planner;
    const Value objects = planner.Substituted(document);
    std::vector<ObjectPlan> plans;
    for (const Value& object : objects.Items()) plans.push_back(planner.Plan(object));
    return plans;
}
