/*
 * Declares the shop's registration step, with the registry only forward declared.
 */
#pragma once

class ClassRegistry;

void RegisterShopClasses(ClassRegistry& registry);
