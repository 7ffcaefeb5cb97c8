/*
 * Checks how runners take account of the camera: which name labels stay visible, and where and
 * when a new runner may appear. RunnersInView turns labels and the player's body into screen
 * rectangles, so a test can work out the expected visibility itself and compare it with the
 * label's alpha. Runners are created by hand in the first and last tests and join by themselves in
 * the second.
 */
#include "racebots/in_view.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/flat_renderers.h"
#include "player/player_mover.h"
#include "race_stage.h"

using namespace NPBot;

namespace {

class RunnersInView : public RaceStage {
protected:
    static const Camera& Eye() { return *Camera::Main(); }
    static float FromEye(Vector3 point) { return glm::distance(point, Eye().Object().Position()); }
    static bool IsShown(const ParkourBot& bot) { return bot.NameText().GetColor().a > 0.99f; }
    static Rect NameRect(const ParkourBot& bot) { return bot.NameText().ScreenRect(Eye()).value(); }
    /// The screen's rectangle round the player's body.
    static Rect PlayerRect() {
        const CharacterController& body = player().Mover().Controller();
        // Center is relative to the player's position. The sign vectors below pick the eight
        // corners of the box round the body, and their screen points widen low and high, which
        // start reversed so that the first corner sets both.
        const Vector3 middle = Position() + body.Center(), half{body.Radius(), body.Height() / 2, body.Radius()};
        Vector2 low{1e9f}, high{-1e9f};
        for (const Vector3& sign : {Vector3{-1, -1, -1},
                                    {1, -1, -1},
                                    {-1, 1, -1},
                                    {1, 1, -1},
                                    {-1, -1, 1},
                                    {1, -1, 1},
                                    {-1, 1, 1},
                                    {1, 1, 1}}) {
            const Vector2 seen = Eye().WorldToScreenPoint(middle + half * sign);
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        return {low, high - low};
    }
};

TEST_F(RunnersInView, NamesThatWouldCoverEachOtherOrThePlayerFadeTheFartherOut) {
    BootRace(Straights(2) + "- {use: Kit/Course/Block, at: [100, 3, 27], size: [3, 3, 3]}");
    struct Crowd {
        const char* name;
        Vector3 player;
        std::vector<Vector3> runners;
        int shown;
    };
    const Crowd crowds[] = {
        {"at the start line", {100, 0, 1}, {{97.8f, 0, 0}, {98.7f, 0, 0}, {101.3f, 0, 0}, {102.2f, 0, 0}}, 2},
        {"below the player on a tower", {100, 3, 27}, {{100, 0, 31}, {103, 0, 31}}, 1},
    };
    for (const auto& [name, spot, runners, shown] : crowds) {
        SCOPED_TRACE(name);
        // The crowd before left time at scale 0, and placing the player and stepping should happen
        // in running time.
        Time::SetScale(1);
        race().ClearBots();
        Place(spot);
        Step();
        std::vector<ParkourBot*> bots;
        for (const Vector3& at : runners) {
            ParkourBot& bot = race().CreateBot({0, 1});
            bot.Controller().SetPosition(at);
            // Every label gets the same text, so rectangles differ only by where the runners
            // stand.
            bot.NameText().SetText("Yoyoberry");
            bots.push_back(&bot);
        }
        // The runners stand where they are put.
        Time::SetScale(0);
        // The labels have to settle while the scale is 0, so the wait is counted in frames: the
        // length of the fade and two more.
        Step(NameFadeTime * framesPerSecond + 2);

        int seen = 0;
        for (const ParkourBot* bot : bots) {
            SCOPED_TRACE(testing::PrintToString(bot->Object().Position()));
            const float alpha = bot->NameText().GetColor().a;
            // A label caught halfway would be neither shown nor hidden, and the comparison below
            // would mean nothing.
            ASSERT_TRUE(alpha < 0.01f || alpha > 0.99f) << alpha;
            const Rect rect = NameRect(*bot);
            const float distance = FromEye(bot->NameText().Object().Position());
            // Only a nearer label that is itself shown can hide this one. If A covers B and B
            // covers C, but A does not reach C, then A and C stay and B fades.
            const bool overlapsNearer = std::ranges::any_of(bots, [&](const ParkourBot* other) {
                return other != bot && IsShown(*other) && FromEye(other->NameText().Object().Position()) < distance &&
                       NameRect(*other).Overlaps(rect);
            });
            EXPECT_EQ(IsShown(*bot), !overlapsNearer && !rect.Overlaps(PlayerRect()));
            seen += IsShown(*bot);
        }
        // The fixed count keeps the rule above from passing with every label hidden.
        EXPECT_EQ(seen, shown);
    }
}

TEST_F(RunnersInView, OneWaitsToJoinWhileTheCameraStandsAtItsStart) {
    BootRace(Straights(8));
    std::set<const ParkourBot*> seen;
    int joined = 0;
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Step();
            for (const ParkourBot* bot : race().GetActiveBots()) {
                // A runner is measured only in the frame it is first seen, since later it may run
                // close to the camera.
                if (!seen.insert(bot).second) continue;
                ++joined;
                EXPECT_GE(FromEye(bot->Object().Position()), ClearOfCamera) << testing::PrintToString(Position());
            }
        }
    };
    // The camera stands just before the first start line, and a few runners join at the next.
    Place({100, 0, 4.5f});
    Step();
    race().IsOn = true;
    watch(1);
    EXPECT_GT(joined, 0);
    // Start lines are 30 m apart. The one at z 0 is too close to the camera, so whoever joined in
    // this second belongs to stage 1 at z 30.
    for (const ParkourBot* bot : race().GetActiveBots()) EXPECT_EQ(bot->Profile().Stage(), 1);

    race().ClearBots();
    // The set holds addresses, so a runner taken from the pool again would otherwise count as
    // already seen.
    seen.clear();
    joined = 0;
    Place({100, 0, 16});
    watch(1);
    EXPECT_EQ(joined, 3);
}

TEST_F(RunnersInView, OneJoinsOutOfTheCamerasViewWhereItCan) {
    // Its start has a point before the camera and one behind it.
    BootRace(Area(0, "ParkourArea: {FirstPointGroup: Start}",
                  "{name: Start, AreaPointGroup: {Points: [Ahead, Behind]}},"
                  "{name: Ahead, at: [0, 0, 6]}, {name: Behind, at: [0, 0, -8]}") +
             Area(1));
    Place({100, 0, 4});
    Step();
    // The camera looks ahead from behind the player at z 4, so the point at 6 is in view and the
    // one at -8 is not. An even draw between the two would put all six behind only once in 64
    // tries.
    for (int bot = 0; bot < 6; ++bot) EXPECT_NEAR(race().CreateBot({0, 1}).Object().Position().z, -8, 0.5f);
}

}  // namespace
