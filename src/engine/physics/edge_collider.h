#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A line of points in its object's xy plane. It is only data: the physics has three dimensions and does not meet it.
class EdgeCollider2D : public Component {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    std::vector<Vector2> points;
};
