/*
 * Declares the registration of the audio classes, with the registry only forward declared.
 */
#pragma once

class ClassRegistry;

void RegisterAudioClasses(ClassRegistry& registry);
