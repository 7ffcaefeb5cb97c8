/*
 * Declares the registration of the data classes; a forward declaration of the registry is enough.
 */
#pragma once

class ClassRegistry;

void RegisterDataClasses(ClassRegistry& registry);
