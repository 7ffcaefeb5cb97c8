/*
 * Declares the call that registers the HUD's widget classes.
 */
#pragma once

class ClassRegistry;

void RegisterHudClasses(ClassRegistry& registry);
