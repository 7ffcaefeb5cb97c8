/*
 * Makes the camera, its virtual cameras and their helpers known to a registry.
 */
#include "engine/camera/classes.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/class_registry.h"

void RegisterCameraClasses(ClassRegistry& registry) {
    registry.Add<Camera, CameraBrain, VirtualCamera, CameraNoise, CameraCollider>();
}
