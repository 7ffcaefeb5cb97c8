/*
 * Declares the one call that registers the enemy component classes.
 */
#pragma once

class ClassRegistry;

void RegisterEnemyClasses(ClassRegistry& registry);
