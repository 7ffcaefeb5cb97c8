#pragma once

#include <string>

#include "driver/thumbs.h"
#include "world/flow/autopilot_route.h"

class CheckPoint_VKT;
class Player_VKT;

/// Plays a route. It may look at the world, but acts only through the on-screen stick and buttons, and steers by where
/// the player is, so that one route holds at any frame rate.
class Autopilot {
public:
    /// The route of a room; none for a room without one.
    static AutopilotRoute* RouteOf(const CheckPoint_VKT* room);
    /// Taps whatever turns down the popup in front, if one is up. True while any is.
    static bool RefuseOffers();
    /// Alive, active, and with the HUD in front.
    static bool PlayerHasControl();

    /// From its first step.
    void Follow(AutopilotRoute* newRoute);
    AutopilotRoute* Route() const { return route; }
    bool IsAtEnd() const { return !route || stepIndex >= route->steps.size(); }
    /// Game seconds that the current step has taken.
    float StepTime() const { return stepTime; }
    /// Which step it is at, and where the player is in the room's space.
    std::string Progress() const;

    /// Queues the touches for the next frame.
    void Act();
    void LetGo() { thumbs.Lift(); }

private:
    using Step = AutopilotRoute::Step;

    /// Each answers whether the step is done.
    bool Take(const Step& step, Player_VKT& player);
    bool Travel(const Step& step, Vector3 target, Player_VKT& player);
    bool IsOver(const Step& step) const;
    bool ShouldJump(const Step& step, Vector3 toTarget, Player_VKT& player) const;

    Ref<AutopilotRoute> route;
    size_t stepIndex = 0;
    float stepTime = 0;
    bool hasJumped = false;
    Thumbs thumbs;
};
