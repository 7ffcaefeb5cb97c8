/*
 * Declares the one call that registers the world flow's classes.
 */
#pragma once

class ClassRegistry;

void RegisterFlowClasses(ClassRegistry& registry);
