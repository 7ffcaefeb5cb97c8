#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class CollectItemObstacle_VKT;
class Door_VKT;
class DynamicGroup_VKT;
class Exp_VKT;
class Heart_VKT;
class InteractableObject_VKT;
class ItemCreator_VKT;
class MeshRenderer;
class TrapC_VKT;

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
    std::vector<Ref<SceneObject>> staticObjects, pointLights;
    std::vector<Ref<DynamicGroup_VKT>> dynamicGroups;
    std::vector<Ref<Door_VKT>> doors;
    std::vector<Ref<ItemCreator_VKT>> itemCreators;
    std::vector<Ref<InteractableObject_VKT>> interactableObjects;
    std::vector<Ref<CollectItemObstacle_VKT>> collectItemObstacles;
    std::vector<Ref<Exp_VKT>> expItems;
    std::vector<Ref<Heart_VKT>> heartItems;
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
    Ref<TrapC_VKT> trap;
};
