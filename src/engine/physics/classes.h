/*
 * Declares the one call that adds the physics components to a registry.
 */
#pragma once

class ClassRegistry;

void RegisterPhysicsClasses(ClassRegistry& registry);
