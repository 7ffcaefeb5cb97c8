/*
 * Provides an axis-aligned box with the few operations that culling and range checks need.
 */
#pragma once

#include "engine/core/math.h"

/// A box along the world's axes.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Touches(const Bounds& other) const {
        // Boxes that share only a face count as touching, so Contains, which passes a box without
        // size, accepts points on the edge.
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && max.x >= other.min.x &&
               max.y >= other.min.y && max.z >= other.min.z;
    }
    bool Contains(Vector3 point) const { return Touches({point, point}); }
};
