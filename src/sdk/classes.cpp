/*
 * Registers the advert card and attribution components, and the remote value settings under
 * "remoteValues".
 */
#include "sdk/classes.h"

#include "engine/content/class_registry.h"
#include "sdk/ad_card.h"
#include "sdk/attribution.h"
#include "sdk/remote_values.h"

void RegisterSdkClasses(ClassRegistry& registry) {
    registry.Add<Sdk::AdCard, Sdk::EmbeddedAttribution>();
    registry.AddSettings<Sdk::RemoteValueSettings>("remoteValues");
}
