#pragma once

#include "engine/scene/component.h"

/// An authored local placement.
struct TransformConfigs {
    static void Describe(Fields<TransformConfigs>& fields);

    void CopyValue(const SceneObject& transform);
    void ApplyTo(SceneObject& transform) const;

    Vector3 Position, Angle, Scale{1};
};
