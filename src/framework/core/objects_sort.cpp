#include "framework/core/objects_sort.h"

#include "engine/content/fields.h"

namespace LumoExtension {

namespace SortExtension {

namespace {

template <int Axis>
void PlaceOn(SceneObject& child, float value) {
    Vector3 position = child.LocalPosition();
    position[Axis] = value;
    child.SetLocalPosition(position);
}

}  // namespace

float GetStartPosBySortMode(SortAnchor mode, int totalChildCount, float distance) {
    if (mode == SortAnchor::First) return 0;
    return (1 - totalChildCount) * distance * (mode == SortAnchor::Middle ? 0.5f : 1);
}

void Sort(const SceneObject& tranform, SortAnchor mode, float distance,
          const std::function<void(SceneObject&, float)>& callback) {
    if (!callback) return;
    const std::vector<SceneObject*>& children = tranform.Children();
    float value = GetStartPosBySortMode(mode, static_cast<int>(children.size()), distance);
    for (SceneObject* child : children) {
        callback(*child, value);
        value += distance;
    }
}

void SortChildByX(const SceneObject& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, PlaceOn<0>);
}
void SortChildByY(const SceneObject& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, PlaceOn<1>);
}
void SortChildByZ(const SceneObject& target, SortAnchor mode, float distance) {
    Sort(target, mode, distance, PlaceOn<2>);
}

}  // namespace SortExtension

void ObjectsSort::Describe(Fields<ObjectsSort>& fields) {
    fields.Add("Active", &ObjectsSort::Active);
    fields.Add("sortMode", &ObjectsSort::sortMode);
    fields.Add("sortByX", &ObjectsSort::sortByX);
    fields.Add("sortByY", &ObjectsSort::sortByY);
    fields.Add("sortByZ", &ObjectsSort::sortByZ);
    fields.Add("distanceBetweenX", &ObjectsSort::distanceBetweenX);
    fields.Add("distanceBetweenY", &ObjectsSort::distanceBetweenY);
    fields.Add("distanceBetweenZ", &ObjectsSort::distanceBetweenZ);
}

void ObjectsSort::Sort() {
    if (sortByX) SortExtension::SortChildByX(Object(), sortMode, distanceBetweenX);
    if (sortByY) SortExtension::SortChildByY(Object(), sortMode, distanceBetweenY);
    if (sortByZ) SortExtension::SortChildByZ(Object(), sortMode, distanceBetweenZ);
}

}  // namespace LumoExtension
