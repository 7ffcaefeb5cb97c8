/*
 * Names the fields that can be filled in on the world-building markers, and lays out a winding
 * stair. Apart from Sort the code is field lists, and none of these fields is marked as required.
 */
#include "world/flow/scene_markers.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "world/objects/collectables/collectables.h"
#include "world/objects/interactables/door.h"
#include "world/objects/items/item_creator.h"
#include "world/objects/obstacles/item_obstacle.h"
#include "world/objects/traps/traps.h"
#include "world/objects/zones/dynamic_group.h"

void MapEdit_VKT::Describe(Fields<MapEdit_VKT>& fields) { fields.Add("renderers", &MapEdit_VKT::renderers); }

void WorldEdit_VKT::Describe(Fields<WorldEdit_VKT>& fields) {
    fields.Add("staticObjects", &WorldEdit_VKT::staticObjects);
    fields.Add("dynamicGroups", &WorldEdit_VKT::dynamicGroups);
    fields.Add("pointLights", &WorldEdit_VKT::pointLights);
    fields.Add("doors", &WorldEdit_VKT::doors);
    fields.Add("lightmapScale", &WorldEdit_VKT::lightmapScale);
    fields.Add("doorOpenAudio", &WorldEdit_VKT::doorOpenAudio);
    fields.Add("itemCreators", &WorldEdit_VKT::itemCreators);
    fields.Add("interactableObjects", &WorldEdit_VKT::interactableObjects);
    fields.Add("collectItemObstacles", &WorldEdit_VKT::collectItemObstacles);
    fields.Add("expItems", &WorldEdit_VKT::expItems);
    fields.Add("heartItems", &WorldEdit_VKT::heartItems);
}

void SpiralSort_VKT::Describe(Fields<SpiralSort_VKT>& fields) {
    fields.Add("stepHeight", &SpiralSort_VKT::stepHeight);
    fields.Add("stepAngle", &SpiralSort_VKT::stepAngle);
}

// Each child gets its place from its order alone: with stepAngle 30 and stepHeight 0.5, the third
// child has i = 2, so it turns 60 degrees and sits at height 1. Its local x and z become 0.
void SpiralSort_VKT::Sort() {
    float i = 0;
    for (SceneObject* step : Object().Children()) {
        step->SetLocalEulerAngles({0, i * stepAngle, 0});
        // Counts up only after the angle has used i, so turn and height belong to the same step.
        step->SetLocalPosition({0, i++ * stepHeight, 0});
    }
}

void TrapSpawner::Describe(Fields<TrapSpawner>& fields) { fields.Add("trap", &TrapSpawner::trap); }
