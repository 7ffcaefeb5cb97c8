#include "engine/physics/bounds_tree.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace {

/// A box that has moved gets this much room, so that most later moves leave the tree alone.
constexpr float Leeway = 0.5f;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

struct Collector : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { numbers.push_back(leaf->dataAsInt); }

    std::vector<int> numbers;
};

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(int number, const Bounds& bounds) {
    if (number >= std::ssize(leaves)) leaves.resize(number + 1);
    btDbvtVolume volume = ToVolume(bounds);
    if (leaves[number]) {
        tree->update(leaves[number], volume, Leeway);
        return;
    }
    leaves[number] = tree->insert(volume, nullptr);
    leaves[number]->dataAsInt = number;

    // A course is added from one end to the other, which would make a list of the tree.
    if (++addedSinceBalanced > 16 + tree->m_leaves / 8) {
        tree->optimizeTopDown(4);
        addedSinceBalanced = 0;
    }
}

void BoundsTree::Remove(int number) {
    if (number < std::ssize(leaves) && leaves[number]) tree->remove(std::exchange(leaves[number], nullptr));
}

std::vector<int> BoundsTree::Near(const Bounds& bounds) {
    Collector collector;
    tree->collideTV(tree->m_root, ToVolume(bounds), collector);
    return std::move(collector.numbers);
}
