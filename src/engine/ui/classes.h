/*
 * Declares the one call that enters the UI's classes in a registry.
 */
#pragma once

class ClassRegistry;

void RegisterUiClasses(ClassRegistry& registry);
