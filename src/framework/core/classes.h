/*
 * Declares the core registration function, taking the registry by reference.
 */
#pragma once

class ClassRegistry;

void RegisterFrameworkCoreClasses(ClassRegistry& registry);
