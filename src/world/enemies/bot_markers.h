#pragma once

#include <vector>

#include "engine/scene/component.h"

// Notes for level authors. The game reads none of them.

/// Drawn as a wire box.
class BotMovePoint_VKT : public Component {
public:
    static void Describe(Fields<BotMovePoint_VKT>& fields);

    void OnDrawMarkers() override;

private:
    Vector3 Size{1};
};

class PatrolBot_VKT : public Component {
public:
    static void Describe(Fields<PatrolBot_VKT>& fields);

private:
    std::vector<Ref<SceneObject>> patrolPoints;
    float moveSpeed = 0;
};

struct ViewPointConfigs {
    static void Describe(Fields<ViewPointConfigs>& fields);

    Ref<SceneObject> Point;
    bool Smooth = true;
    bool ResetBotAnimation = false;
};
