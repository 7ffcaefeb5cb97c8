/*
 * Declares the one call that registers the GUI's component classes.
 */
#pragma once

class ClassRegistry;

void RegisterFrameworkGuiClasses(ClassRegistry& registry);
