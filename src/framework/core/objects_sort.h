#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace LumoExtension {

/// Which part of a row of children lies on their parent's origin.
enum class SortAnchor { First, Middle, Last };

namespace SortExtension {

float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance);
/// Hands each child its place in the row.
void Sort(const SceneObject& tranform, SortAnchor mode, float distance,
          const std::function<void(SceneObject&, float)>& callback);
void SortChildByX(const SceneObject& target, SortAnchor mode, float distance);
void SortChildByY(const SceneObject& target, SortAnchor mode, float distance);
void SortChildByZ(const SceneObject& target, SortAnchor mode, float distance);

}  // namespace SortExtension

/// Spaces its children evenly, when asked to.
class ObjectsSort : public Component {
public:
    static void Describe(Fields<ObjectsSort>& fields);

    void Sort();

    bool Active = true;  ///< For authors only.

private:
    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false, sortByY = false, sortByZ = false;
    float distanceBetweenX = 0, distanceBetweenY = 0, distanceBetweenZ = 0;
};

}  // namespace LumoExtension
