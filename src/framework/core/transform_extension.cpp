#include "framework/core/transform_extension.h"

#include "engine/navigation/nav_mesh.h"
#include "framework/core/vector_extension.h"

namespace LumoExtension::TransformExtension {
namespace {

using Test = std::function<bool(const SceneObject&)>;

Vector3 WithX(Vector3 vector, float x) { return {x, vector.y, vector.z}; }
Vector3 WithY(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
Vector3 WithZ(Vector3 vector, float z) { return {vector.x, vector.y, z}; }

Test IsNamed(std::string_view name) {
    return [name](const SceneObject& object) { return object.Name() == name; };
}

Test NameContains(std::string_view part) {
    return [part](const SceneObject& object) { return object.Name().find(part) != std::string::npos; };
}

Test IsTagged(std::string_view tag) {
    return [tag](const SceneObject& object) { return object.Tag() == tag; };
}

Objects Where(Objects objects, const Test& test) {
    std::erase_if(objects, [&](const SceneObject* object) { return !test(*object); });
    return objects;
}

Objects FindAll(const SceneObject& parent, const Test& test, Objects found = {}) {
    for (SceneObject* child : parent.Children()) {
        if (test(*child)) found.push_back(child);
        found = FindAll(*child, test, std::move(found));
    }
    return found;
}

SceneObject* FindTopmost(const SceneObject& parent, const Test& test) {
    for (auto waiting = ChildsQueue(parent); !waiting.empty(); waiting.pop()) {
        if (test(*waiting.front())) return waiting.front();
        auto children = ChildsQueue(*waiting.front());
        QueueExtension::AddRange(waiting, children);
    }
    return nullptr;
}

}  // namespace

void SetLocalPositionX(SceneObject& t, float value) { t.SetLocalPosition(WithX(t.LocalPosition(), value)); }
void SetLocalPositionY(SceneObject& t, float value) { t.SetLocalPosition(WithY(t.LocalPosition(), value)); }
void SetLocalPositionZ(SceneObject& t, float value) { t.SetLocalPosition(WithZ(t.LocalPosition(), value)); }
void SetPositionX(SceneObject& t, float value) { t.SetPosition(WithX(t.Position(), value)); }
void SetPositionY(SceneObject& t, float value) { t.SetPosition(WithY(t.Position(), value)); }
void SetPositionZ(SceneObject& t, float value) { t.SetPosition(WithZ(t.Position(), value)); }
void SetLocalScaleX(SceneObject& t, float value) { t.SetLocalScale(WithX(t.LocalScale(), value)); }
void SetLocalScaleY(SceneObject& t, float value) { t.SetLocalScale(WithY(t.LocalScale(), value)); }
void SetLocalScaleZ(SceneObject& t, float value) { t.SetLocalScale(WithZ(t.LocalScale(), value)); }
void SetEulerAngleX(SceneObject& t, float value) { t.SetEulerAngles(WithX(t.EulerAngles(), value)); }
void SetEulerAngleY(SceneObject& t, float value) { t.SetEulerAngles(WithY(t.EulerAngles(), value)); }
void SetEulerAngleZ(SceneObject& t, float value) { t.SetEulerAngles(WithZ(t.EulerAngles(), value)); }
void SetLocalEulerAngleX(SceneObject& t, float value) { t.SetLocalEulerAngles(WithX(t.LocalEulerAngles(), value)); }
void SetLocalEulerAngleY(SceneObject& t, float value) { t.SetLocalEulerAngles(WithY(t.LocalEulerAngles(), value)); }
void SetLocalEulerAngleZ(SceneObject& t, float value) { t.SetLocalEulerAngles(WithZ(t.LocalEulerAngles(), value)); }

Objects FindObjectsByName(const SceneObject& transform, std::string_view name) {
    return FindAll(transform, IsNamed(name));
}

Objects FindObjectsByNameContain(const SceneObject& transform, std::string_view name) {
    return FindAll(transform, NameContains(name));
}

Objects FindObjectsByNameContain(const SceneObject& transform, const Names& names, const Names& exceptNames) {
    return FindAll(transform, [&](const SceneObject& object) {
        const auto isInName = [&](const std::string& part) { return NameContains(part)(object); };
        return std::ranges::any_of(names, isInName) && std::ranges::none_of(exceptNames, isInName);
    });
}

Objects FindObjectsWithTag(const SceneObject& parent, std::string_view tag) { return FindAll(parent, IsTagged(tag)); }

SceneObject* FindObjectByName(const SceneObject& transform, std::string_view name) {
    return FindTopmost(transform, IsNamed(name));
}

SceneObject* FindObjectByNameContain(const SceneObject& transform, std::string_view name) {
    return FindTopmost(transform, NameContains(name));
}

SceneObject* FindObjectWithTag(const SceneObject& transform, std::string_view tag) {
    return FindTopmost(transform, IsTagged(tag));
}

std::queue<SceneObject*> ChildsQueue(const SceneObject& transform) {
    return std::queue{std::deque<SceneObject*>{transform.Children().begin(), transform.Children().end()}};
}

Objects ActiveChilds(const SceneObject& transform) { return Where(transform.Children(), &SceneObject::ActiveSelf); }

bool IsInRange(const SceneObject& transform, Vector3 target, float range) {
    return Vector3Extension::IsInRange(transform.Position(), target, range);
}

Objects InRange(const Objects& transforms, Vector3 position, float minDistance, float maxDistance) {
    return Where(OutRange(transforms, position, minDistance), [&](const SceneObject& object) {
        return Math::SqrLength(object.Position() - position) < maxDistance * maxDistance;
    });
}

Objects OutRange(const Objects& transforms, Vector3 position, float distance) {
    return Where(transforms, [&](const SceneObject& object) { return !IsInRange(object, position, distance); });
}

std::vector<Vector3> ToVectors(const std::vector<Ref<SceneObject>>& transforms) {
    std::vector<Vector3> positions;
    for (const SceneObject* object : ToTransforms(transforms)) positions.push_back(object->Position());
    return positions;
}

Objects ToTransforms(const std::vector<Ref<SceneObject>>& objects) {
    Objects existing{objects.begin(), objects.end()};
    std::erase(existing, nullptr);
    return existing;
}

Quaternion GetCharacterLookRotation(const SceneObject& transform, Vector3 target) {
    return Math::LookRotation(Math::Flat(target - transform.Position()));
}

Quaternion GetCharacterLookRotation(const SceneObject& transform, const SceneObject& target) {
    return GetCharacterLookRotation(transform, target.Position());
}

void CharacterLook(SceneObject& transform, Vector3 target) {
    transform.SetRotation(GetCharacterLookRotation(transform, target));
}

void CharacterLook(SceneObject& transform, const SceneObject& target) { CharacterLook(transform, target.Position()); }

float TotalNavmeshPathMagnitude(const SceneObject& target, Vector3 destination) {
    return Vector3Extension::TotalDistance(NavMesh::CalculatePath(target.Position(), destination).corners);
}

}  // namespace LumoExtension::TransformExtension
