#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/scene_object.h"

struct TemplateSource;

namespace detail {
const SceneObject& TemplatePrototype(const TemplateSource& source);
SceneObject& InstantiateTemplate(const TemplateSource& source, SceneObject* parent);
}  // namespace detail

/// An authored object tree that can be made any number of times. Its root carries a `T` (or `T` is `SceneObject`).
/// Empty by default.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(const TemplateSource* loaded) : source(loaded) {}
    template <class U>
    requires std::is_same_v<T, SceneObject> || std::is_convertible_v<U*, T*> Template(const Template<U>& other)
        : source(other.Source()) {}

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Template&) const = default;
    const TemplateSource* Source() const { return source; }

    /// An inert copy, outside the scene, for reading what was authored.
    const T& Prototype() const { return Pick(const_cast<SceneObject&>(detail::TemplatePrototype(*source))); }

    /// Makes a copy, named after the template with "(Clone)", whose authored pose is taken as local to `parent`.
    /// If it is active, its creation steps have run when this returns.
    T& Instantiate(SceneObject* parent = nullptr) const { return Pick(detail::InstantiateTemplate(*source, parent)); }

private:
    static T& Pick(SceneObject& root) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return *root.Get<T>();
        }
    }

    const TemplateSource* source = nullptr;
};
