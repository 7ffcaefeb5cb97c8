#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// Tells whether one `Referable` still exists. Plain data, safe to keep for any time.
class Lifetime {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;

    static inline std::vector<uint32_t> generations;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Something that a `Ref` can point at, and that can own subscriptions, tweens and delayed calls: they end with it.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Positive, and unique within one run of the engine.
    int InstanceId() const { return instanceId; }
    Lifetime GetLifetime() const { return lifetime; }

protected:
    /// Counts as destroyed from now on, though the memory stays.
    void Expire();

private:
    Lifetime lifetime;
    int instanceId;
};

[[noreturn]] void AbortOnEmptyRef(const std::type_info& pointerType);

/// A checked handle: it reads as none once its target is destroyed. Any reference that outlives a call is one.
/// `T` may be only declared, except where a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : pointer(other.Get()), lifetime(other.GetLifetime()) {}
    /// For an interface, which lives as long as the object that implements it.
    Ref(T* face, const Referable& object) : pointer(face), lifetime(object.GetLifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) AbortOnEmptyRef(typeid(T*));
        return pointer;
    }
    Lifetime GetLifetime() const { return lifetime; }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};
