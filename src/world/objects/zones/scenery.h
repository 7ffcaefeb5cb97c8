#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class Material;
class Renderer;

/// Stays where another object is.
class FollowTransformObject_VKT : public Component {
public:
    static void Describe(Fields<FollowTransformObject_VKT>& fields);

private:
    void OnUpdate() override;

    Ref<SceneObject> followTransform;
};

/// Faces the way the main camera does.
class FollowCameraObject_VKT : public Component {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> _camera;
};

/// Gives all its renderers one material, picked at random.
class RandomMaterial_VKT : public Component {
public:
    static void Describe(Fields<RandomMaterial_VKT>& fields);

private:
    void OnStart() override;

    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Material>> materials;
};
