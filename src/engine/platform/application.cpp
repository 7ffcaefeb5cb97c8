/*
 * Answers questions about the app from its settings and passes those about the machine to the
 * device in the current engine's options. An engine must therefore be current before the device or
 * the data folder is asked for. The settings section is fetched at each call, and nothing is
 * cached here.
 */
#include "engine/platform/application.h"

#include "engine/content/settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/web.h"

DateTime SimulatedDevice::UtcNow() const { return launchTime.AddSeconds(Time::Real()); }

namespace Application {

void Identity::Describe(Fields<Identity>& fields) {
    fields.Add("identifier", &Identity::identifier).NotEmpty();
    fields.Add("productName", &Identity::productName).NotEmpty();
    fields.Add("version", &Identity::version).NotEmpty();
}

namespace {

Identity GetIdentity() { return Settings::Section<Identity>("application"); }

}  // namespace

Device& GetDevice() { return *Engine::Current().Options().device; }
std::string Identifier() { return GetIdentity().identifier; }
std::string ProductName() { return GetIdentity().productName; }
std::string Version() { return GetIdentity().version; }
const std::filesystem::path& DataFolder() { return Engine::Current().Options().dataFolder; }

bool OpenUrl(const std::string& url) {
    // The address is checked before the device sees it, so each device can leave that to this
    // function.
    if (!Web::PageRefusal(url)) return GetDevice().OpenUrl(url);
    // The query may hold a key.
    Log::Error("Only an http or https address can be opened: {}", url.substr(0, url.find('?')));
    return false;
}

}  // namespace Application
