#pragma once

class ClassRegistry;

/// Every component and record class that content can name.
void RegisterAllClasses(ClassRegistry& registry);
