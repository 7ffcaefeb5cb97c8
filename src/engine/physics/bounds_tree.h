#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bounds.h"

struct btDbvt;
struct btDbvtNode;

/// Finds, among many numbered boxes, those that may touch a given one.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    /// Adds the box or moves it. Numbers are small and not negative.
    void Place(int number, const Bounds& bounds);
    void Remove(int number);
    std::vector<int> Near(const Bounds& bounds);

private:
    std::unique_ptr<btDbvt> tree;
    std::vector<btDbvtNode*> leaves;
    int addedSinceBalanced = 0;
};
