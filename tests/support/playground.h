#pragma once

#include <string>

#include "driver/autopilot.h"
#include "framework/gui/gui_controller.h"
#include "player/player.h"
#include "sdk/embedded_adverts.h"
#include "support/services_stage.h"

/// The whole game, booted from its first scene into small worlds that the test writes.
///
/// Every world has a floor at y = 0, from -20 to 20 in x and from -10 to 30 in z. The player starts at the origin,
/// facing +z, in the first room's checkpoint. The other rooms' checkpoints stand along x = -15, at z = 0, 4, 8 and so
/// on.
class Playground : public ServicesStage {
protected:
    /// Writes a chapter's scene ("Harbour", "Foundry" or "Cloud Garden"), with further objects as a scene file's list.
    void WriteWorld(const std::string& scene, const std::string& objects = "");
    /// Starts the game with those objects in the first world, and plays until the player has control and is no longer
    /// safe from damage. There are no interstitial or app-open adverts unless the test asks for them.
    void Boot(const std::string& objects = "");
    /// Quits, and starts again on what was saved.
    void Reboot();
    /// Plays, turning down every popup, until the player has control.
    bool RegainControl(float seconds = 20);

    static Player_VKT& player();
    static Vector3 Position() { return player().Object().Position(); }
    /// Stands the player there, facing +z.
    static void Place(Vector3 position);
    /// Runs there by the stick, and stops. False if a popup, a death or the time comes first.
    bool RunTo(Vector3 target, float seconds = 10);
    /// Has the autopilot play the steps of a route (docs/driver.md), which name objects by their positions only.
    bool Follow(const std::string& steps, float seconds = 30);

    template <class T>
    static bool IsOpen() {
        return LumoExtension::GUI::GUIController::Ins()->Object().GetInChildren<T>() != nullptr;
    }
    /// Waits for the screen to open and its animation to end.
    template <class T>
    bool AwaitScreen(float seconds = 5) {
        if (!PlayUntil(IsOpen<T>, seconds)) return false;
        Play(0.7f);
        return true;
    }
    /// As the driver's `tap`: "Class.field".
    void TapField(const std::string& target);
    static void SetAdverts(Sdk::AdFormat format, Sdk::AdOutcome outcome);
    /// Plays until an advert that was just asked for has come and gone.
    void SitThroughAdvert();

private:
    void Launch();
};
