/*
 * Drives the autopilot through rooms by stepping the simulation. `Attempt` is the core: it plays
 * one room until an outcome is known, with event handlers and a check of the room's ID deciding
 * which. `Run` makes one attempt, and `PlayRooms` repeats attempts until a room is passed, then
 * reports its time, deaths and frame costs. Between attempts the autopilot's route is the shared
 * state: an attempt that ran out of time keeps it, the other endings clear it.
 */
#include "driver/tour.h"

#include <algorithm>

#include "driver/arguments.h"
#include "driver/simulation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/draw_stats.h"
#include "player/player.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

namespace {

constexpr double LongestWait = 40;  ///< Seconds for one step of a route, or for control to come back.
constexpr int MostDeathsInARoom = 10;

Value Rounded(double number) { return Value::OfNumber(std::round(number * 1000) / 1000); }

Value Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    // The index is cut to a whole number: of 100 sorted samples, p50 takes index 49 and p99 index
    // 98. No samples give 0.
    const auto at = [&](double share) { return Rounded(samples.empty() ? 0 : samples[(samples.size() - 1) * share]); };
    return Value::OfMap({{"p50", at(0.5)}, {"p99", at(0.99)}});
}

}  // namespace

void Tour::Step() {
    const Simulation::FrameCost cost = game.Step();
    logicMs.push_back(cost.logic);
    frameMs.push_back(cost.whole);
    if (game.options.draw) drawCalls = std::max(drawCalls, DrawStats::DrawCalls());
}

void Tour::RegainControl() {
    if (!GameplayManager_VKT::Ins()) throw CommandError("this scene has no game to play");
    autopilot.LetGo();
    // `RefuseOffers` stands on the left so that it runs in every round, even while the player has
    // control. The loop ends in the first round in which it returns false and the player can be
    // steered.
    for (const double start = Time::Real(); Autopilot::RefuseOffers() || !Autopilot::PlayerHasControl(); Step()) {
        if (Time::Real() > start + LongestWait) throw CommandError("the player does not get control back");
    }
}

Tour::Outcome Tour::Attempt(std::optional<double> seconds) {
    // A route is still set only when the last attempt ran out of time; then play goes on without
    // waiting for control.
    if (!autopilot.Route()) {
        RegainControl();
        Step();  // a player who was just placed touches the checkpoint now
    }
    const Whereabouts& whereabouts = game.whereabouts;
    const std::string room = whereabouts.RoomID();
    AutopilotRoute* route = Autopilot::RouteOf(whereabouts.Room());
    if (!route) throw CommandError(room + " has no route");
    // Following the same route again would start it over, so it is set only when it differs.
    if (autopilot.Route() != route) autopilot.Follow(route);

    const Referable listening;
    std::optional<Outcome> outcome;
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(&listening, [&] { outcome = Outcome::Gate; });
    Player_VKT::OnDead.Subscribe(&listening, [&] {
        Log::Info("The autopilot died at {}", autopilot.Progress());
        outcome = Outcome::Death;
    });

    double lastControl = Time::Real();
    // The handlers fire inside `Step`, and the condition sees their outcome before the autopilot
    // acts again.
    for (const double start = Time::Real(); !outcome; Step()) {
        if (whereabouts.RoomID() != room) outcome = Outcome::NextRoom;
        if (outcome) break;
        // Returns without `LetGo` or `Forget`, so the next call resumes in the middle of the
        // route.
        if (seconds && Time::Real() >= start + *seconds) return Outcome::TimeUp;
        if (Autopilot::PlayerHasControl()) lastControl = Time::Real();
        // Two limits of 40 s: one for a single step of the route, one for a stretch without
        // control, during which the player cannot be steered.
        if (autopilot.StepTime() > LongestWait || Time::Real() > lastControl + LongestWait) {
            // Taken before the route is cleared, as the message tells how far it got.
            const std::string where = autopilot.Progress();
            autopilot.LetGo();
            Forget();
            throw CommandError("the autopilot is stuck at " + where);
        }
        autopilot.Act();
    }
    autopilot.LetGo();
    Forget();
    return *outcome;
}

void Tour::Run(std::optional<double> seconds) { Attempt(seconds); }

Value Tour::PlayRooms(int count) {
    const Referable listening;
    bool finished = false;
    GameplayManager_VKT::OnRestart.Subscribe(&listening, [&] { finished = true; });

    std::vector<Value> rooms;
    // A restart is noticed only here, so the room being played is still completed and recorded.
    while (!finished && std::ssize(rooms) < count) {
        RegainControl();
        Step();
        const std::string id = game.whereabouts.RoomID();
        const double start = Time::Now();
        // Cleared after control is back, so the wait before the room is not measured. Frames of
        // replays after a death are.
        logicMs.clear();
        frameMs.clear();
        drawCalls = 0;

        int deaths = 0;
        while (Attempt(std::nullopt) == Outcome::Death) {
            // The tenth death throws, so a reported room has at most nine.
            if (++deaths >= MostDeathsInARoom) throw CommandError("the autopilot keeps dying in " + id);
        }
        rooms.push_back(Value::OfMap({{"id", Value::OfText(id)},
                                      {"seconds", Rounded(Time::Now() - start)},
                                      {"deaths", Value::OfNumber(deaths)},
                                      {"logicMs", Percentiles(logicMs)},
                                      {"frameMs", Percentiles(frameMs)},
                                      {"drawCalls", Value::OfNumber(drawCalls)}}));
    }
    return Value::OfMap({{"finished", Value::OfFlag(finished)}, {"rooms", Value::OfList(std::move(rooms))}});
}
