/*
 * Declares the platform's registration function, needing no more than the registry's name.
 */
#pragma once

class ClassRegistry;

void RegisterPlatformClasses(ClassRegistry& registry);
