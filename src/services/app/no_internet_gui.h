#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

/// The "connectivity" settings.
struct ConnectivitySettings {
    static void Describe(Fields<ConnectivitySettings>& fields);

    std::string url;  ///< Of a public web page; none to probe nothing.
};

/// Probes the address in the "connectivity" settings again and again, and shows its popup while nothing answers.
/// Without an address it does nothing.
class NoInternetGUI : public Component {
public:
    static void Describe(Fields<NoInternetGUI>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine IEProbe();

    Ref<SceneObject> popup;
    float timeDelay = 1;  ///< Game seconds that a probe takes at least.

    std::string url;
    bool isRequesting = false;
    std::optional<bool> isOffline;  ///< None until the probe's request has ended.
};
