/*
 * Ties the "application" settings section to the type that describes its fields.
 */
#include "engine/platform/classes.h"

#include "engine/content/class_registry.h"
#include "engine/platform/application.h"

void RegisterPlatformClasses(ClassRegistry& registry) { registry.AddSettings<Application::Identity>("application"); }
