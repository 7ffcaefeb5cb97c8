#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/volume.h"

/// Reading the inert objects of a scene or template, for the rules of the content check.
namespace Placed {

using Roots = std::span<const SceneObject* const>;

/// Active or not.
template <class T>
std::vector<T*> All(const SceneObject& root) {
    return root.GetAllInChildren<T>(true);
}

template <class T>
std::vector<T*> All(Roots roots) {
    std::vector<T*> found;
    for (const SceneObject* root : roots) std::ranges::copy(All<T>(*root), std::back_inserter(found));
    return found;
}

/// What content gave a described field.
template <class M, class T>
const M& Authored(const T& holder, std::string_view name) {
    const Field* field = SchemaOf<T>().FindField(name);
    const M* member = field ? field->As<M>(const_cast<T*>(&holder)) : nullptr;
    if (!member) throw std::logic_error(TypeName(typeid(T)) + " has no such field as " + std::string{name});
    return *member;
}

/// The capsule of a player who stands there, widened by `margin`.
inline Geometry::Capsule BodyAt(Vector3 feet, float margin = 0) {
    return {feet + Math::Up * 0.4f, feet + Math::Up * 1.4f, 0.4 + margin};
}

inline bool Touches(const SceneObject& object, const Geometry::Capsule& body) {
    return std::ranges::any_of(object.GetAll<Collider>(),
                               [&](const Collider* collider) { return collider->WorldVolume().Overlaps(body); });
}

}  // namespace Placed

/// The rules that the content breaks, each as "file: object: what is wrong".
class Findings {
public:
    /// Findings from now on are about that resource.
    void In(const std::string& path) { file = path + ".yaml"; }
    void Require(bool holds, const Component& about, std::string_view rule) {
        Require(holds, about.Object().Path(), rule);
    }
    void Require(bool holds, const std::string& about, std::string_view rule) {
        if (!holds) lines.push_back(file + ": " + about + ": " + std::string{rule});
    }

    std::vector<std::string> lines;

private:
    std::string file;
};
