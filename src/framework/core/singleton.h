#pragma once

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/scene/scene.h"

namespace LumoExtension {

/// Base of a manager that its author places in a scene. The one created last is registered, until it is destroyed.
template <class T>
class Singleton : public Component {
public:
    /// None before the manager is created and after it is destroyed.
    static T* Ins() { return instance; }

protected:
    void OnCreate() override {
        instance = static_cast<T*>(this);
        SetUp();
    }
    virtual void SetUp() {}

private:
    static inline Ref<T> instance;
};

/// Base of a service that always exists: the first use makes it, on an object that survives scene loads.
template <class T>
class AutoInstantiateSingletonLumo : public Component {
public:
    /// Never none.
    static T* Ins() {
        if (!instance) {
            SceneObject& host = Scene::Create(fmt::format("[Lumo Extension] {0}", TypeName(typeid(T))));
            instance = &host.Add<T>();
            host.MakePersistent();
        }
        return instance;
    }

protected:
    /// Runs before the service is registered, so it must not ask for its own `Ins`.
    virtual void SetUp() {}

private:
    void OnCreate() final { SetUp(); }

    static inline Ref<T> instance;
};

}  // namespace LumoExtension

/// Keeps the whole tree that its object is in across scene loads.
class DontDestroyTag : public Component {
    void OnCreate() override { Object().MakePersistent(); }
};
