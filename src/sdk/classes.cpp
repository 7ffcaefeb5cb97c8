#include "sdk/classes.h"

#include "engine/content/class_registry.h"
#include "sdk/ad_card.h"
#include "sdk/attribution.h"

void RegisterSdkClasses(ClassRegistry& registry) { registry.Add<Sdk::AdCard, Sdk::EmbeddedAttribution>(); }
