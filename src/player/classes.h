/*
 * Declares the one function that registers the player's component classes.
 */
#pragma once

class ClassRegistry;

void RegisterPlayerClasses(ClassRegistry& registry);
