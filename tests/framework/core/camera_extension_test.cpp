#include "framework/core/camera_extension.h"

#include "engine/camera/camera.h"
#include "support/stage.h"

namespace {

using AutoSizedCamera = Stage;

TEST_F(AutoSizedCamera, ScalesItsViewByTheShapeOfTheScreen) {
    const std::tuple<glm::ivec2, const char*, float> cases[] = {
        {{2400, 1080}, "Width", 1.25f}, {{2400, 1080}, "Height", 0.8f}, {{0, 0}, "Width", 1}};
    for (const auto& [screen, match, ratio] : cases) {
        device.screen = screen;
        Load(fmt::format("- {{Camera: {{fieldOfView: 40, orthographicSize: 4}}, AutoSizeCamera: {{matchType: {}}}}}",
                         match));
        EXPECT_NEAR(Camera::Main()->FieldOfView(), 40 * ratio, 1e-3f);
        EXPECT_NEAR(CameraExtension::GetSize(*Camera::Main()).y, 8 * ratio, 1e-3f);
    }
}

}  // namespace
