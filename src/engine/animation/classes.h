/*
 * Declares the registration of the animation classes, with the registry only named in advance.
 */
#pragma once

class ClassRegistry;

void RegisterAnimationClasses(ClassRegistry& registry);
