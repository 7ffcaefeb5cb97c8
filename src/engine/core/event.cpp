/*
 * Keeps an event's listeners in a shared list. Ending a subscription only empties the owner in its
 * entry, and the next `Add` sweeps such entries out.
 */
#include "engine/core/event.h"

#include <algorithm>

Subscription EventBase::Add(const Referable* owner, std::shared_ptr<Listener> listener) {
    static uint64_t lastId = 0;
    listener->owner = owner->GetLifetime();
    listener->id = Subscription{++lastId};

    if (!listeners) listeners = std::make_shared<Listeners>();
    // A second holder means that a raise is walking this list, so the change goes to a copy. The
    // entries themselves stay shared.
    if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
    std::erase_if(*listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    return listeners->emplace_back(std::move(listener))->id;
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        // An empty owner is never alive, so even a raise under way skips this entry.
        if (listener->id == subscription) listener->owner = {};
    }
}

void EventBase::Unsubscribe(const Referable* owner) {
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        if (listener->owner == owner->GetLifetime()) listener->owner = {};
    }
}
