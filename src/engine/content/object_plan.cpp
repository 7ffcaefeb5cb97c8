#include "engine/content/object_plan.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/content/class_registry.h"
#include "engine/content/resource_store.h"
#include "engine/content/substitution.h"
#include "engine/core/engine.h"

namespace {

/// Objects written inside each other, through children and templates, a template's root one more than its user: six
/// times the shipped content's deepest (17), and shallow enough for planning, building and destroying them, which go
/// one call deeper for each, to keep within the stack.
constexpr int MostNesting = 100;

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

/// A template worked out for one set of parameters, with what that spent, so that another use spends it again.
struct WorkedOut {
    ObjectPlan plan;
    std::array<int64_t, Budget::Measures> spent;
    int depth;  ///< Of the nesting below the object that uses it.
};

struct TemplatePlans : Referable {
    std::unordered_map<std::string, WorkedOut> byUse;  ///< By path and the parameters given.
    int keepers = 0;
    int workedOut = 0;
};

Value Without(const Value& map, std::string_view key) {
    std::vector<Value::Entry> entries = map.Entries();
    std::erase_if(entries, [key](const Value::Entry& entry) { return entry.first == key; });
    return Value::OfMap(std::move(entries), map.Where());
}

/// The plan of a child, copied first if another plan shares it, so that it can change.
ObjectPlan& Own(std::shared_ptr<ObjectPlan>& child) {
    if (child.use_count() > 1) child = std::make_shared<ObjectPlan>(*child);
    return *child;
}

class Planner {
public:
    ObjectPlan Plan(const Value& object) {
        if (!object.IsMap()) throw ContentError(object.Where(), "", "expected an object");
        if (++depth > MostNesting) Refuse(object, "");
        deepest = std::max(deepest, depth);
        const Value* use = object.Find("use");
        // A template's root is counted where it is written, so that an object that uses one counts once.
        if (!use) budget.Spend(Budget::Objects, 1, object, "");
        Value parameters;
        ObjectPlan plan = use ? Use(*use, object, parameters) : ObjectPlan{};
        Apply(plan, object, parameters);
        --depth;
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
        parameters = document["params"];

        std::vector<const Value*> given;
        std::string key = path.Text();
        for (const auto& [name, fallback] : parameters.Entries()) {
            given.push_back(user.Find(name));
            key += '\n' + (given.back() ? given.back()->ToJson() : "");
        }
        if (const auto known = plans.byUse.find(key); known != plans.byUse.end()) return Reuse(known->second, path);

        ++plans.workedOut;
        const auto spentBefore = budget.spent;
        const int outerDeepest = std::exchange(deepest, depth);
        Names names;
        for (size_t i = 0; i < given.size(); ++i) {
            const auto& [name, fallback] = parameters.Entries()[i];
            names.emplace_back(name, given[i] ? *given[i] : Substitute(fallback, names, budget));
        }

        inUse.push_back(path.Text());
        const bool outermost = !budget.outermostUse && path.Where().file;
        if (outermost) budget.outermostUse = &path;
        ObjectPlan plan = Plan(Substitute(Without(document, "params"), names, budget));
        if (outermost) budget.outermostUse = nullptr;
        inUse.pop_back();
        if (!document.Find("name")) plan.name = path.Text().substr(path.Text().find_last_of('/') + 1);

        WorkedOut& kept = plans.byUse[key] = {plan, budget.spent, deepest - depth};
        for (int measure = 0; measure < Budget::Measures; ++measure) kept.spent[measure] -= spentBefore[measure];
        deepest = std::max(deepest, outerDeepest);
        return plan;
    }

    /// A scene's list, with its own `let` and repeats.
    Value Substituted(const Value& document) {
        Names names;
        return Substitute(document, names, budget);
    }

private:
    ObjectPlan Reuse(const WorkedOut& known, const Value& path) {
        if (depth + known.depth > MostNesting) Refuse(path, "use");
        deepest = std::max(deepest, depth + known.depth);
        for (int measure = 0; measure < Budget::Measures; ++measure)
            budget.Spend(static_cast<Budget::Measure>(measure), known.spent[measure], path, "use");
        return known.plan;
    }

    [[noreturn]] void Refuse(const Value& at, std::string_view field) const {
        budget.Refuse(at, field, fmt::format("nests objects more than {} deep", MostNesting));
    }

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
            for (const Value& child : children->Items())
                plan.children.push_back(std::make_shared<ObjectPlan>(Plan(child)));
        }
    }

    void ApplyComponent(ObjectPlan& plan, const std::string& key, const Value& fields) {
        const ClassInfo* info = Engine::Current().Options().classes->Find(key.substr(0, key.find('#')));
        if (!info || !info->isComponent)
            throw ContentError(fields.Where(), key, "unknown component class or parameter");
        // Where written, as repeats are, so that fields that a use or an override changes count again.
        budget.Spend(Budget::Copies, info->schema().CopiesIn(fields), fields, key);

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

    /// A plan that a search below `root` reached, as `from` and the index among its children, in the order visited.
    struct Reached {
        const ObjectPlan* plan;
        size_t from, index;
    };

    /// What a search reached, with each plan on the way to it copied if another plan shares it.
    static ObjectPlan& Owned(ObjectPlan& root, const std::vector<Reached>& reached, size_t at) {
        std::vector<size_t> route;
        for (; at != 0; at = reached[at].from) route.push_back(reached[at].index);
        ObjectPlan* plan = &root;
        for (auto index = route.rbegin(); index != route.rend(); ++index) plan = &Own(plan->children[*index]);
        return *plan;
    }

    void Override(ObjectPlan& root, std::string_view path, const Value& changes) {
        const std::string_view name = path.substr(0, path.find('/'));
        const auto named = [name](const std::shared_ptr<ObjectPlan>& child) { return child->name == name; };
        // Breadth first, for the shallowest of that name.
        std::vector<Reached> reached{{&root, 0, 0}};
        for (size_t next = 0; next < reached.size(); ++next) {
            const auto& children = reached[next].plan->children;
            const auto found = std::ranges::find_if(children, named);
            if (found == children.end()) {
                for (size_t i = 0; i < children.size(); ++i) reached.push_back({children[i].get(), next, i});
                continue;
            }
            const size_t index = found - children.begin();
            ObjectPlan& parent = Owned(root, reached, next);
            if (name == path && (!changes.IsMap() || changes.Find("use"))) {
                if (!changes.IsFlag() || changes.Flag())
                    throw ContentError(changes.Where(), name, "expected changes or false");
                parent.children.erase(parent.children.begin() + static_cast<ptrdiff_t>(index));
                return;
            }
            // What the changes add nests as deep as what they change.
            int levels = 1;
            for (size_t at = next; at != 0; at = reached[at].from) ++levels;
            depth += levels;
            if (name != path) {
                Override(Own(parent.children[index]), path.substr(name.size() + 1), changes);
            } else {
                Apply(Own(parent.children[index]), changes, {});
            }
            depth -= levels;
            return;
        }
        throw ContentError(changes.Where(), "override", "the template has no \"" + std::string{name} + "\"");
    }

    const ObjectPlan::Keeping keeping;
    TemplatePlans& plans = Subsystem<TemplatePlans>();
    Budget budget;
    std::vector<std::string> inUse;
    int depth = 0;
    int deepest = 0;  ///< Of `depth`, since the template being worked out began.
};

}  // namespace

ObjectPlan::Keeping::Keeping() { ++Subsystem<TemplatePlans>().keepers; }

ObjectPlan::Keeping::~Keeping() {
    TemplatePlans& plans = Subsystem<TemplatePlans>();
    if (--plans.keepers == 0) plans.byUse.clear();
}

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

int ObjectPlan::TemplatesWorkedOut() { return Subsystem<TemplatePlans>().workedOut; }
