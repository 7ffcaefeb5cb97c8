#pragma once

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

    /// From an object whose `$names` are already substituted.
    static ObjectPlan Of(const Value& object);
    /// From the template at that path, with its parameters at their defaults.
    static ObjectPlan OfTemplate(const std::string& path);
    /// From a scene file's list.
    static std::vector<ObjectPlan> OfScene(const Value& document);

    std::string name = "Object";
    std::string tag;
    Vector3 at, turn, scale{1};
    Layer layer = Layer::Default;
    bool active = true;
    bool isStatic = false;
    std::vector<Part> components;
    std::vector<ObjectPlan> children;
};
