/*
 * Declares the one call that registers the settings screens' classes.
 */
#pragma once

class ClassRegistry;

void RegisterSettingsClasses(ClassRegistry& registry);
