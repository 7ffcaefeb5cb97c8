#pragma once

class ClassRegistry;

void RegisterAudioClasses(ClassRegistry& classes);
