/*
 * Declares the audio registration function; a forward-declared registry suffices for a reference.
 */
#pragma once

class ClassRegistry;

void RegisterFrameworkAudioClasses(ClassRegistry& registry);
