/*
 * Declares the call that adds the navigation classes to a registry.
 */
#pragma once

class ClassRegistry;

void RegisterNavigationClasses(ClassRegistry& registry);
