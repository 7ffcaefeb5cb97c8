/*
 * Plays a camera scene as nested routines: the group holds the player still and awaits its points
 * one after another, and each point returns when its time is up. A preview point simply takes the
 * camera at its start, with a cut.
 */
#include "world/objects/view_points/camera_view.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/player.h"
#include "world/flow/gameplay_manager.h"

void CameraViewPoint_VKT::Describe(Fields<CameraViewPoint_VKT>& fields) {
    fields.Add("viewTime", &CameraViewPoint_VKT::viewTime).AtLeast(0);
    fields.Add("viewDistance", &CameraViewPoint_VKT::viewDistance).AtLeast(0);
    fields.Add("smooth", &CameraViewPoint_VKT::smooth);
    fields.Add("OnView", &CameraViewPoint_VKT::OnView);
}

Routine CameraViewPoint_VKT::IEView() {
    VirtualCameraController_VKT& camera = *VirtualCameraController_VKT::Ins();
    camera.SetFollowDistance(viewDistance);
    camera.SetCameraFollow(Object(), smooth);
    // `viewTime` counts from the arrival. With a blend of 2 seconds and a view of 3, `OnView` is
    // raised at 2 and the next point starts at 5.
    if (smooth) co_await Wait::Seconds(camera.TimeChangeCamera());
    OnView.Raise();
    co_await Wait::Seconds(viewTime);
}

void CameraViewGroup_VKT::Describe(Fields<CameraViewGroup_VKT>& fields) {
    fields.Add("viewPoints", &CameraViewGroup_VKT::viewPoints);
    fields.Operation("View", &CameraViewGroup_VKT::View);
}

Routine CameraViewGroup_VKT::IEView() {
    // Held as a `Ref` because the scene spans many frames.
    const Ref<Player_VKT> player = &GameplayManager_VKT::Ins()->GetPlayer();
    player->SetIsActivated(false);
    for (const auto& point : viewPoints) co_await point->IEView();
    player->SetIsActivated(true);
    player->Refocus();
}

void CameraPreviewPoint_VKT::OnStart() {
    Log::Info("Preview");
    VirtualCameraController_VKT::Ins()->SetCameraFollow(Object(), false);
}
