/*
 * Declares the SDK's registration step, with the registry only forward declared.
 */
#pragma once

class ClassRegistry;

void RegisterSdkClasses(ClassRegistry& registry);
