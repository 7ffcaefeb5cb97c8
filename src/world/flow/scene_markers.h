#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class MeshRenderer;

// Marks and aids for those who build the worlds. None does anything while the game runs.

class RevivePoint_VKT : public Component {};

class Room_VKT : public Component {};

class RaycastManager_VKT : public Component {};

class MapEdit_VKT : public Component {
public:
    static void Describe(Fields<MapEdit_VKT>& fields);

private:
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Lists a world's objects by kind.
class WorldEdit_VKT : public Component {
public:
    static void Describe(Fields<WorldEdit_VKT>& fields);

private:
    using Objects = std::vector<Ref<SceneObject>>;

    Objects staticObjects, dynamicGroups, pointLights, doors;
    Objects itemCreators, interactableObjects, collectItemObstacles, expItems, heartItems;
    float lightmapScale = 3;
    Ref<AudioClip> doorOpenAudio;
};

/// Lays its children out as a winding stair.
class SpiralSort_VKT : public Component {
public:
    static void Describe(Fields<SpiralSort_VKT>& fields);

    void Sort();

private:
    float stepHeight = 0;
    float stepAngle = 0;
};

/// Marks where a trap belongs.
class TrapSpawner : public Component {
public:
    static void Describe(Fields<TrapSpawner>& fields);

    void Spawn() {}

private:
    Ref<SceneObject> trap;
};
