#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

/// A node of the scene: a name, a pose, children and components. Made by `Scene::Create` or from content.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    /// An author's promise that the object never moves.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Destroys it, with all below it, at the end of the frame. Until then it goes on as it was.
    void Destroy();
    /// Keeps the whole tree that this object is in across scene loads.
    void MakePersistent() { Root().persistent = true; }

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that may re-parent the children.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// None makes it a root of the current scene.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    /// True for the ancestor itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name, active or not.
    SceneObject* Find(std::string_view descendant) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    const Matrix& WorldMatrix() const { return World().matrix; }
    Vector3 Position() const { return World().matrix[3]; }
    Quaternion Rotation() const { return World().rotation; }
    /// Exact unless a turned object hangs under an unevenly scaled one.
    Vector3 WorldScale() const { return World().scale; }
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    /// An axis that is scaled to nothing reads as 0.
    Vector3 InverseTransformPoint(Vector3 point) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be an interface; none when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }

    /// This object first, then depth first. Branches that are switched off are left out unless asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        AppendAllBelow(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* own = Get<T>()) return own;
        for (const SceneObject* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (T* match = child->GetInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    /// This object first, then upwards.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

private:
    friend class Component;
    friend class SceneGraph;
    friend class ObjectBuilder;

    struct WorldPose {
        Matrix matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    SceneObject() = default;

    const WorldPose& World() const {
        if (moved) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void MarkMoved();
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivation();
    void SpreadActivation(bool parentActive, std::vector<Component*>& affected);

    template <class T>
    void AppendAll(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void AppendAllBelow(std::vector<T*>& found, bool includeInactive) const {
        AppendAll(found);
        for (const SceneObject* child : children) {
            if (includeInactive || child->activeSelf) child->AppendAllBelow(found, includeInactive);
        }
    }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable bool moved = true;  ///< `world` is out of date, here and in every descendant.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool isStatic = false;
    bool dying = false;
    Layer layer = Layer::Default;
    mutable WorldPose world;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};
