/*
 * Moves the player along a route of steps by queued touches. Act, run once a frame, first turns
 * down popups, lifts the thumbs if the player lacks control, and otherwise hands the current step
 * to Take. A step with a target goes to Travel, which steers and jumps; one without presses a
 * button or waits until IsOver agrees. Step time and the jump flag belong to the current step, so
 * Follow and Act clear them whenever the step changes.
 */
#include "driver/autopilot.h"

#include <map>

#include "driver/arguments.h"
#include "driver/tap.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/gui/gui_controller.h"
#include "player/player.h"
#include "player/player_mover.h"
#include "screens/hud/play_gui.h"
#include "world/flow/check_point.h"
#include "world/flow/gameplay_manager.h"

using namespace LumoExtension::GUI;

namespace {

constexpr float RunSpeed = 7;
constexpr LayerMask Footing{Layer::Default, Layer::Wall, Layer::Ladder};

/// The field or object of the button that turns each popup down; for the others it is "closeButtons".
const std::map<std::string, std::string> WayOut = {
    {"CheckPointGUI_VKT", "nextButton"}, {"UnlockSkinGUI_VKT", "nextButton"}, {"GiftGUI_VKT", "closeButton"},
    {"NewSkinGUI_VKT", "closeButton"},   {"RateGUI", "closeButton"},          {"ReviveGUI_VKT", "noThanksButton"},
    {"SkipGUI_VKT", "noThanksButton"},   {"RipGUI_VKT", "replayButton"},
};

std::vector<BasePopupGUI*> OpenPopups() {
    std::vector<BasePopupGUI*> popups;
    const auto collect = [&](const auto& screens) {
        for (const SceneObject* screen : screens) {
            if (auto* popup = screen->ActiveSelf() ? screen->Get<BasePopupGUI>() : nullptr) popups.push_back(popup);
        }
    };
    collect(GUIController::Ins()->Object().Children());
    collect(Scene::Roots());  // where a world places a screen of its own
    return popups;
}

bool Meets(Vector3 from, Vector3 direction, float distance) {
    return Physics::Raycast(from, direction, distance, Footing, TriggerInteraction::Ignore).has_value();
}

bool IsOn(const SceneObject& object) {
    // Where there is a collider it decides, so an object that is still active but has its collider
    // disabled counts as off.
    const Collider* collider = object.GetInChildren<Collider>(true);
    return collider ? collider->IsActiveAndEnabled() : object.ActiveInHierarchy();
}

}  // namespace

AutopilotRoute* Autopilot::RouteOf(const CheckPoint_VKT* room) {
    return room ? room->Object().GetInParents<AutopilotRoute>() : nullptr;
}

bool Autopilot::RefuseOffers() {
    const std::vector<BasePopupGUI*> popups = OpenPopups();
    // A suspended game answers as if a popup were up, but nothing is tapped.
    if (Engine::Current().IsSuspended()) return true;
    // Like a person, it leaves a moment between taps; that also lets the answer to one arrive before the next.
    if (popups.empty() || Time::FrameCount() % 8 != 0) return !popups.empty();

    // The tap goes round the open popups, so one that will not close does not hold up the rest:
    // with three open, frame 16 picks index 2 and frame 24 index 0.
    const std::string name = popups[Time::FrameCount() / 8 % popups.size()]->GuiName();
    try {
        Thumbs::Tap(FindTapPoint(name + "." + (WayOut.contains(name) ? WayOut.at(name) : "closeButtons")));
    } catch (const CommandError&) {  // NOLINT(bugprone-empty-catch)
        // Some popups show their way out only after a while.
    }
    return true;
}

bool Autopilot::PlayerHasControl() {
    const GameplayManager_VKT* game = GameplayManager_VKT::Ins();
    return game && game->IsInitialized() && game->GetPlayer().IsAlive() && game->GetPlayer().IsActivated() &&
           !Engine::Current().IsSuspended() && Time::Scale() > 0 &&
           GUIController::Ins()->GetGUI<PlayGUIC_VKT>()->Object().ActiveSelf();
}

void Autopilot::Follow(AutopilotRoute* newRoute) {
    route = newRoute;
    stepIndex = 0;
    stepTime = 0;
    hasJumped = false;
}

std::string Autopilot::Progress() const {
    if (!route) return "no route";
    const Vector3 at =
        route->Object().InverseTransformPoint(GameplayManager_VKT::Ins()->GetPlayer().Object().Position());
    return fmt::format("step {} of {} in {}, at [{:.1f}, {:.1f}, {:.1f}]", stepIndex + 1, route->steps.size(),
                       route->Object().Name(), at.x, at.y, at.z);
}

void Autopilot::Act() {
    RefuseOffers();
    if (!PlayerHasControl()) return LetGo();
    stepTime += Time::Delta();
    for (Player_VKT& player = GameplayManager_VKT::Ins()->GetPlayer(); !IsAtEnd(); ++stepIndex) {
        // One frame can pass through several steps; the first that is not done keeps its time and
        // jump flag for the next frame.
        if (!Take(route->steps[stepIndex], player)) return;
        stepTime = 0;
        hasJumped = false;
    }
    LetGo();
}

bool Autopilot::Take(const Step& step, Player_VKT& player) {
    if (const std::optional<Vector3> target = route->TargetOf(step)) return Travel(step, *target, player);
    // The press is repeated every frame until IsOver agrees; a step without a condition is over at
    // once and so gets a single press.
    if (!step.press.empty()) Thumbs::TapHud(step.press);
    if (IsOver(step)) return true;
    thumbs.Steer({});
    return false;
}

bool Autopilot::IsOver(const Step& step) const {
    if (step.wait) return stepTime >= *step.wait;
    if (step.on || step.off) return step.on ? IsOn(*step.on) : !IsOn(*step.off);
    if (!step.until) return true;
    // A step with until needs near or far too, as far is read whenever near is absent. With within
    // at 2 and a distance of 1.5, near is done and far is not; at 3 it is the other way round.
    const float distance = glm::distance(step.until->Position(), route->PositionOf(step.near ? *step.near : *step.far));
    return (distance <= step.within) == step.near.has_value();
}

bool Autopilot::Travel(const Step& step, Vector3 target, Player_VKT& player) {
    const Vector3 toTarget = target - player.Object().Position();
    const float distance = glm::length(Math::Flat(toTarget));
    const bool settled = player.IsGrounded() && !player.IsClimbing();
    const bool arrived = distance <= step.within && std::abs(toTarget.y) < 1;
    // The time test keeps the upward speed that ended one bounce step from also ending the next in
    // the same frame. Other steps end only on the ground at the target, not in the air or while
    // climbing.
    if (step.bounce ? stepTime > 0 && distance < 2.5f && player.Mover().Velocity().y > 12 : arrived && settled) {
        thumbs.Hold("");
        return true;
    }

    // It eases off only within the last frames' travel, and pushes on against a wall that the target is on top of.
    const float brakingDistance = std::max(RunSpeed * Time::Delta() * 2, 0.2f);
    // At 50 frames a second the braking distance is 7 * 0.02 * 2 = 0.28, so at 0.14 from the
    // target the stick is pushed half way; at 100 frames the floor of 0.2 applies.
    thumbs.Steer(Math::Flat(toTarget) / brakingDistance);
    if (distance > 1.5f) thumbs.LookAlong(toTarget);
    if (step.fly) thumbs.Hold(std::abs(toTarget.y) < 0.7f ? "" : toTarget.y > 0 ? "UpButton" : "DownButton");

    // A press that the game did not take, as under a closing popup, is made again.
    hasJumped = hasJumped || player.JumpCount() > 0 || player.IsClimbing();
    if (step.jump && !hasJumped && ShouldJump(step, toTarget, player)) Thumbs::TapHud("JumpButton");
    return false;
}

bool Autopilot::ShouldJump(const Step& step, Vector3 toTarget, Player_VKT& player) const {
    if (!player.CanAction()) return false;
    if (step.from) return glm::length(Math::Flat(toTarget)) <= *step.from;
    const Vector3 knees = player.Object().Position() + Math::Up * 0.4f;
    const Vector3 ahead = Math::Normalized(Math::Flat(toTarget));
    // The ray starts 0.4 above the player's position and reaches 0.6 below it, so a drop of 0.5 is
    // walked down and one of 0.7 is jumped. Its lead grows with the frame time, so that the edge
    // is noticed before a frame's travel crosses it.
    const bool atEdge = !Meets(knees + ahead * (0.25f + RunSpeed * Time::Delta()), -Math::Up, 1);
    return atEdge || Meets(knees, ahead, 1.8f);
}
