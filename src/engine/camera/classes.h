/*
 * Declares the registration of the camera classes, with the registry only forward declared.
 */
#pragma once

class ClassRegistry;

void RegisterCameraClasses(ClassRegistry& registry);
