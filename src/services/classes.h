/*
 * Declares the single entry point that registers the service classes and settings.
 */
#pragma once

class ClassRegistry;

void RegisterServiceClasses(ClassRegistry& registry);
