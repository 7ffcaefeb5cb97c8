#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

/// Callbacks by event name. A registration ends with its owner.
class Observer {
public:
    Subscription RegisterEvent(const std::string& eventName, const Referable* owner, Callback callback);
    void UnregisterEvent(const std::string& eventName, Subscription registration);
    /// A name that nobody registered is ignored.
    void PatchEvent(const std::string& eventName) const;
    void ClearEvents();

private:
    std::map<std::string, Event<>> events;
};

/// Relays the named events of the clips that its object's animator plays.
class AnimationEventTrigger : public Component {
public:
    Subscription RegisterEvent(const std::string& eventName, const Referable* owner, Callback callback) {
        return trigger.RegisterEvent(eventName, owner, std::move(callback));
    }
    void UnregisterEvent(const std::string& eventName, Subscription registration) {
        trigger.UnregisterEvent(eventName, registration);
    }
    void PatchEvent(const std::string& eventName) const { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

private:
    void OnCreate() override;

    Observer trigger;
};
