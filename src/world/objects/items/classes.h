#pragma once

class ClassRegistry;

void RegisterCarriedItemClasses(ClassRegistry& registry);
