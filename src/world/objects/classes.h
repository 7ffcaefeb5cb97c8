/*
 * Declares the one function that registers the level objects' component types.
 */
#pragma once

class ClassRegistry;

void RegisterWorldObjectClasses(ClassRegistry& registry);
