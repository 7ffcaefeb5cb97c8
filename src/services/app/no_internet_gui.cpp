/*
 * Requests a web page over and over and shows a popup according to the last answer. OnUpdate
 * starts a probe whenever none is running, and the probe clears `isRequesting` at its end, which
 * lets the next one begin.
 */
#include "services/app/no_internet_gui.h"

#include "engine/content/settings.h"
#include "engine/core/time.h"
#include "engine/platform/web.h"

namespace {

// Read on the Time::Now() clock, so an object that starts later than this probes at its first
// update.
constexpr double FirstProbeTime = 5.5;

}  // namespace

void ConnectivitySettings::Describe(Fields<ConnectivitySettings>& fields) {
    fields.Add("url", &ConnectivitySettings::url);
    fields.Check("url", Web::PageRule, [](const ConnectivitySettings& settings) {
        return settings.url.empty() || !Web::PageRefusal(settings.url);
    });
}

void NoInternetGUI::Describe(Fields<NoInternetGUI>& fields) {
    fields.Add("popup", &NoInternetGUI::popup).Required();
    fields.Add("timeDelay", &NoInternetGUI::timeDelay).AtLeast(0);
}

void NoInternetGUI::OnStart() {
    popup->SetActive(false);
    url = Settings::Section<ConnectivitySettings>("connectivity").url;
    SetEnabled(!url.empty());
}

void NoInternetGUI::OnUpdate() {
    if (!isRequesting && Time::Now() >= FirstProbeTime) StartRoutine(IEProbe());
}

Routine NoInternetGUI::IEProbe() {
    isRequesting = true;
    // Cleared so that the answer to the last probe is not taken for this one.
    isOffline.reset();
    Web::Get(this, url, [this](const Web::Response& response) {
        // Only a failed connection counts as offline; an HTTP error still proves that a server
        // answered.
        isOffline = response.result == Web::Response::Result::ConnectionError;
    });
    // Both waits must pass. With a delay of 1, an answer after 0.2 seconds is shown after 1, and
    // one after 3 seconds is shown then. The popup keeps its last state meanwhile.
    co_await Wait::Seconds(timeDelay);
    co_await Wait::Until([this] { return isOffline.has_value(); });
    isRequesting = false;
    popup->SetActive(*isOffline);
}
