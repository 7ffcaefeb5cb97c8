/*
 * Declares the one call that adds the race's classes to a registry.
 */
#pragma once

class ClassRegistry;

void RegisterRaceClasses(ClassRegistry& registry);
