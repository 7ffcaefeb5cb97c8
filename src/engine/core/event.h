#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

using Callback = std::function<void()>;

/// Runs a callback that may be empty. It may replace itself while it runs.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Wraps a callback that is handed to something longer-lived, so that it does nothing once `owner` is gone.
template <class F>
auto WhileAlive(const Referable* owner, F callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
        if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Names one subscription, for ending it before its owner does.
enum class Subscription : uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Unsubscribe(Subscription subscription);
    /// Ends every subscription of that owner.
    void Unsubscribe(const Referable* owner);

protected:
    struct Listener {
        Lifetime owner;  ///< Emptied to end the subscription.
        Subscription id{};
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Subscription Add(const Referable* owner, std::shared_ptr<Listener> listener);

    std::shared_ptr<Listeners> listeners;  ///< Copied before a change while a raise still walks it.
};

/// A list of listeners, called in the order they subscribed. A subscription ends with its owner, so a static event
/// needs no clean-up. A listener added during a raise first hears the next one; one removed is not called.
template <class... Args>
class Event : public EventBase {
public:
    Subscription Subscribe(const Referable* owner, std::function<void(Args...)> call) {
        return Add(owner, std::make_shared<Typed>(Typed{{}, std::move(call)}));
    }

    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<Listeners> current = listeners;
        if (!current) return;
        for (const auto& listener : *current) {
            if (listener->owner.IsAlive()) static_cast<Typed&>(*listener).call(args...);
        }
    }

private:
    struct Typed : Listener {
        std::function<void(Args...)> call;
    };
};
