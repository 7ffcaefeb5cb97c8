/*
 * Checks how virtual cameras drive the real one: framing, blending, avoiding walls and noise. The
 * fixture's brain places the Eye from whichever virtual camera is in charge, so the tests change
 * cameras or scenery, step, and read the Eye's transform.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera.h"
#include "support/stage.h"

namespace {

class VirtualCameras : public Stage {
protected:
    VirtualCameras() {
        Load(R"(
- {name: Eye, Camera: {}, CameraBrain: {defaultBlendTime: 1}}
- {name: Pivot}
- {name: Lookout, at: [10, 0, 0]}
- {name: Chase, VirtualCamera: {follow: Pivot, lookAt: Pivot, framingDistance: 6, fieldOfView: 50}, CameraNoise: {}, CameraCollider: {}}
- {name: Still, VirtualCamera: {enabled: false, follow: Lookout, framingDistance: 6, fieldOfView: 70}}
)");
        Step();
    }

    Vector3 Eye() { return Find("Eye").Position(); }
};

TEST_F(VirtualCameras, KeepTheTargetInTheMiddleAtTheFramingDistance) {
    Find("Pivot").SetEulerAngles({30, 90, 0});
    Step();
    // Pitched down by 30 degrees and facing +X, the camera stands 6 back: -6 cos 30 = -5.196 in x
    // and 6 sin 30 = 3 in y.
    EXPECT_THAT(Eye(), IsNear(Vector3(-5.196f, 3, 0), 0.01f));
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({}), IsNear(Vector3(640, 360, 6), 0.1f));
    EXPECT_GT(Camera::Main()->WorldToViewportPoint({0, 0, -1}).x, 0.5f);
    EXPECT_LT(Camera::Main()->WorldToViewportPoint({-20, 0, 0}).z, 0);
}

TEST_F(VirtualCameras, BlendToAnotherCameraButNotToTheSameOne) {
    // Switched off and on within one frame, the same camera is still in charge at the next step,
    // so no blend may start.
    Get<VirtualCamera>("Chase").SetEnabled(false);
    Get<VirtualCamera>("Chase").SetEnabled(true);
    Step();
    EXPECT_FALSE(First<CameraBrain>().IsBlending());

    Get<VirtualCamera>("Still").SetEnabled(true);
    Play(0.5f);
    // Half of the one-second blend: x is between 0 and 10, the field of view between 50 and 70.
    EXPECT_THAT(Eye(), IsNear(Vector3(5, 0, -6), 0.3f));
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 60, 1);
    Play(0.6f);
    EXPECT_THAT(Eye(), IsNear(Vector3(10, 0, -6), 0.001f));
}

TEST_F(VirtualCameras, ComeInFrontOfAWallAtOnceAndEaseBackOut) {
    Load(R"(
- {at: [0, 0, -1.5], BoxCollider: {isTrigger: true}}
- {name: Wall, at: [0, 0, -3.5], BoxCollider: {size: [9, 9, 1]}}
)");
    Step();
    // The wall's near face is at -3 and the camera keeps 0.25 before it. The trigger at -1.5 does
    // not block.
    EXPECT_NEAR(Eye().z, -2.75f, 0.02f);

    Find("Wall").SetPosition({0, 0, -0.6f});
    Step();
    EXPECT_GT(Eye().z, -0.1f);

    Find("Wall").SetActive(false);
    Step();
    EXPECT_GT(Eye().z, -1);
    Play(3);
    EXPECT_NEAR(Eye().z, -6, 0.01f);
}

TEST_F(VirtualCameras, NoiseSwingsTheViewWithoutDrifting) {
    First<CameraNoise>().SetAmplitude(2);
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        widest = std::max(widest, Math::Angle(Find("Eye").Forward(), Math::Forward));
    }
    EXPECT_NEAR(widest, 2, 1);
    First<CameraNoise>().SetAmplitude(0);
    Step();
    EXPECT_THAT(Find("Eye").Forward(), IsNear(Math::Forward, 1e-4f));
}

}  // namespace
