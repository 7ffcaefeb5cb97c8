/*
 * Declares the function that adds the framework's animation components to a registry.
 */
#pragma once

class ClassRegistry;

void RegisterFrameworkAnimationClasses(ClassRegistry& registry);
