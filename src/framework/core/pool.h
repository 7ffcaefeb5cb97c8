#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/content/template.h"
#include "framework/core/singleton.h"

namespace LumoExtension {

/// An object that goes back to the pool instead of being destroyed.
class RecyclableObject : public Component {
public:
    static void Describe(Fields<RecyclableObject>& fields);

    /// Does nothing when it is already there.
    void Recycle();
    bool IsInPool() const { return isInPool; }

    /// Objects of one pool name stand in for each other.
    const std::string& PoolName() const { return poolName.empty() ? Object().Name() : poolName; }
    void SetPoolName(std::string name) { poolName = std::move(name); }

protected:
    /// Each time it is handed out, before it is placed.
    virtual void OnSpawn();
    virtual void OnRecycled() {}

private:
    friend class PoolObjects;
    Routine IEAutoRecycle();

    bool isAutoRecycle = false;
    bool unscaledTime = false;  ///< `timeAutoRecycle` is real time.
    float timeAutoRecycle = 0;  ///< Seconds.
    std::string poolName;
    bool isInPool = false;
};

/// Keeps idle objects by pool name. A new object starts at the scene root; a reused one stays under the pool, and so
/// survives scene loads, unless it is given a parent.
class PoolObjects : public AutoInstantiateSingletonLumo<PoolObjects> {
public:
    template <class T>
    T& Spawn(const Template<T>& prefab) {
        RecyclableObject& spawned = GetNewObject(prefab);
        return dynamic_cast<T&>(spawned);
    }

    /// At the parent's origin; with no parent, at the origin of wherever it hangs.
    template <class T>
    T& Spawn(const Template<T>& prefab, SceneObject* parent) {
        T& spawned = Spawn(prefab);
        if (parent) spawned.Object().SetParent(parent);
        spawned.Object().SetLocalPosition({});
        spawned.Object().SetLocalRotation({});
        return spawned;
    }

    template <class T>
    T& Spawn(const Template<T>& prefab, Vector3 position) {
        T& spawned = Spawn(prefab);
        spawned.Object().SetPosition(position);
        return spawned;
    }

    template <class T>
    T& Spawn(const Template<T>& prefab, Vector3 position, Quaternion rotation) {
        T& spawned = Spawn(prefab, position);
        spawned.Object().SetRotation(rotation);
        return spawned;
    }

    /// The pool's half of `RecyclableObject::Recycle`.
    void Destroy(RecyclableObject& obj);

private:
    RecyclableObject& GetNewObject(const Template<RecyclableObject>& prefab);
    RecyclableObject* Dequeue(const std::string& poolName);
    void Enqueue(RecyclableObject& obj);

    std::map<std::string, std::deque<Ref<RecyclableObject>>> instantiatedObjects;
};

}  // namespace LumoExtension

namespace PoolExtension {

/// Recycles every element that still exists, and empties the list.
template <class T>
void Recyle(std::vector<Ref<T>>& list) {
    for (const Ref<T>& obj : std::exchange(list, {})) {
        if (obj) obj->Recycle();
    }
}

}  // namespace PoolExtension
