#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

/// Something that is baked into the navigation mesh where it stands when it is created. Switching it off and on bakes
/// nothing, and counts at once.
class NavMeshPart : public Component {
public:
    NavAccess access = NavAccess::Common;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Makes ground for agents of the solid colliders that are enabled on and below its object when it is created. Surfaces
/// that touch are joined, and ground that several share is open while any of them is on.
class NavMeshSurface : public NavMeshPart {
public:
    static void Describe(Fields<NavMeshSurface>& fields);

private:
    void OnCreate() override;

    LayerMask layers{Layer::Default, Layer::Wall};
};

/// Keeps the colliders on and below its object out of the surfaces above it.
class NavMeshIgnore : public Component {};

/// A box that agents keep out of while it is on. The colliders on and below its object are not baked.
class NavMeshObstacle : public NavMeshPart {
public:
    static void Describe(Fields<NavMeshObstacle>& fields);

    void OnDrawMarkers() override;

    Vector3 center;
    Vector3 size{1};

private:
    void OnCreate() override;
};

/// A way between two places of the mesh that is not walked: a jump, a drop or a climb.
class NavMeshLink : public NavMeshPart {
public:
    static void Describe(Fields<NavMeshLink>& fields);

    /// As authored, in the world. The mesh uses its own points nearest to them.
    Vector3 Start() const;
    Vector3 End() const;

    void OnDrawMarkers() override;

    Vector3 startPoint, endPoint;
    bool bidirectional = true;

private:
    void OnCreate() override;
};
