#pragma once

class ClassRegistry;

void RegisterFrameworkAudioClasses(ClassRegistry& classes);
