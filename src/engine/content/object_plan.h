#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

struct ClassInfo;

/// An object as content describes it, with its templates, parameters and overrides worked out.
struct ObjectPlan {
    struct Part {
        std::string key;  ///< As written, such as "BoxCollider#2".
        const ClassInfo* info;
        Value fields;
    };

    /// Keeps each template's plan, once worked out for a set of parameters, for as long as one of these lives, so that
    /// what is planned meanwhile works it out no more. Each plan keeps them while it is worked out.
    class Keeping {
    public:
        Keeping();
        ~Keeping();
        Keeping(const Keeping&) = delete;
        Keeping& operator=(const Keeping&) = delete;
    };

    /// From an object whose `$names` are already substituted.
    static ObjectPlan Of(const Value& object);
    /// From the template at that path, with its parameters at their defaults.
    static ObjectPlan OfTemplate(const std::string& path);
    /// From a scene file's list.
    static std::vector<ObjectPlan> OfScene(const Value& document);
    /// How often a template has been worked out for a set of parameters since the engine started.
    static int TemplatesWorkedOut();

    std::string name = "Object";
    std::string tag;
    Vector3 at, turn, scale{1};
    Layer layer = Layer::Default;
    bool active = true;
    bool isStatic = false;
    std::vector<Part> components;
    /// Shared by the plans that use one template with the same parameters, and copied before one of them changes it.
    std::vector<std::shared_ptr<ObjectPlan>> children;
};
