/*
 * Enters the navigation components, from surfaces to agents, in the class registry that the caller
 * passes in.
 */
#include "engine/navigation/classes.h"

#include "engine/content/class_registry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_parts.h"

void RegisterNavigationClasses(ClassRegistry& registry) {
    registry.Add<NavMeshSurface, NavMeshIgnore, NavMeshLink, NavMeshObstacle, NavMeshAgent>();
}
