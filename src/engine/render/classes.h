/*
 * Declares the call that adds the rendering classes to a registry.
 */
#pragma once

class ClassRegistry;

void RegisterRenderClasses(ClassRegistry& registry);
