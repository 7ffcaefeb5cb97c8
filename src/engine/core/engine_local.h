#pragma once

#include <functional>
#include <utility>

namespace detail {
void AddEngineReset(std::function<void()> reset);
void ResetEngineLocals();
}  // namespace detail

/// A static variable that goes back to its first value with each new engine, so that one process can run the game
/// twice. A static `Event` or `Ref` does not need it: those empty themselves when their targets go.
template <class T>
class EngineLocal {
public:
    explicit EngineLocal(T first = {}) : value(first) {
        detail::AddEngineReset([this, first] { value = first; });
    }
    EngineLocal(const EngineLocal&) = delete;

    EngineLocal& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};
