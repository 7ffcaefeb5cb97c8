/*
 * Loads small scenes from YAML text and checks where the camera and the player end up, then sorts
 * a stair of children. The camera checks come after 2 seconds of play, while Sort acts at once.
 */
#include "world/flow/scene_markers.h"

#include "engine/camera/camera.h"
#include "support/playground.h"

namespace {

class SceneMarkers : public Playground {
protected:
    static float CameraDistanceTo(Vector3 point) { return glm::distance(Camera::Main()->Object().Position(), point); }
};

TEST_F(SceneMarkers, APreviewPointTakesTheCameraAndAHomeSceneParksThePlayerToo) {
    Boot();
    Load("- {name: Preview, at: [0, 40, 0], CameraPreviewPoint_VKT: {}}");
    Play(2);
    EXPECT_LT(CameraDistanceTo({0, 40, 0}), 8);

    Load(R"(
- name: Home
  HomeScene_VKT: {playerPoint: Stand, viewPoint: View}
  children: [{name: Stand, at: [5, 0, 20]}, {name: View, at: [5, 2, 20]}])");
    Play(2);
    EXPECT_FALSE(player().IsActivated());
    EXPECT_THAT(Position(), IsNear(Vector3(5, 0, 20), 0.1f));
    EXPECT_LT(CameraDistanceTo({5, 2, 20}), 8);
}

TEST_F(SceneMarkers, ASpiralSortWindsItsChildrenUpwards) {
    Load(
        "- {name: Stair, SpiralSort_VKT: {stepHeight: 0.5, stepAngle: 45}, children: [{repeat: 3, name: 'Step "
        "${i}'}]}");
    Get<SpiralSort_VKT>("Stair").Sort();
    // Step 2 is two steps up: 2 * 0.5 = 1 in height and 2 * 45 = 90 degrees round, so (0, 1, 0)
    // plus a forward of (1, 0, 0).
    EXPECT_THAT(Find("Step 2").Position() + Find("Step 2").Forward(), IsNear(Vector3(1, 1, 0), 1e-4f));
}

}  // namespace
