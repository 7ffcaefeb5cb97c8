/*
 * Keeps one event per name in a map and feeds it from the object's animator. OnCreate subscribes
 * PatchEvent to the animator's clip events, and each name that arrives is looked up and raised.
 */
#include "framework/core/animation_event_trigger.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

Subscription Observer::RegisterEvent(const std::string& eventName, const Referable* owner, Callback callback) {
    // operator[] creates the event on a name's first registration; unregistering and raising use
    // find, so they add no entries.
    return events[eventName].Subscribe(owner, std::move(callback));
}

void Observer::UnregisterEvent(const std::string& eventName, Subscription registration) {
    if (const auto event = events.find(eventName); event != events.end()) event->second.Unsubscribe(registration);
}

void Observer::PatchEvent(const std::string& eventName) const {
    if (const auto event = events.find(eventName); event != events.end()) event->second.Raise();
}

void Observer::ClearEvents() { events.clear(); }

void AnimationEventTrigger::OnCreate() {
    if (auto* animator = Object().Get<Animator>())
        animator->OnClipEvent.Subscribe(this, &AnimationEventTrigger::PatchEvent);
}
