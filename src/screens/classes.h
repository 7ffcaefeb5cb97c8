/*
 * Declares the one call that registers all the screen classes.
 */
#pragma once

class ClassRegistry;

void RegisterScreenClasses(ClassRegistry& registry);
