/*
 * Checks single parts of the player: trigger contacts, hearts and shield, the blob shadow and the
 * touch sticks. The first three boot the game through Playground, while the sticks need only a
 * Stage with a small canvas. Listener stands in a scene as a component and writes down its trigger
 * calls as a string, so one comparison covers both their kind and their order.
 */
#include "engine/platform/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "player/character/model_renderer.h"
#include "player/input/joystick.h"
#include "player/player_effects.h"
#include "player/player_health.h"
#include "player/player_triggers.h"
#include "support/playground.h"

using enum TouchEvent::Kind;

namespace {

class Listener : public Component,
                 public IPlayerEnterTrigger_VKT,
                 public IPlayerStayTrigger_VKT,
                 public IPlayerExitTrigger_VKT {
public:
    void OnPlayerEnter(Player_VKT&) override { heard += '+'; }
    // Stays arrive repeatedly, so a run of them is kept as a single '=' and the result does not
    // depend on how many frames the player stood there.
    void OnPlayerStay(Player_VKT&) override { heard += heard.ends_with('=') ? "" : "="; }
    void OnPlayerExit(Player_VKT&) override { heard += '-'; }

    std::string heard;
};

using PlayerParts = Playground;
using Sticks = Stage;

}  // namespace

TEST_F(PlayerParts, TheUpperBodyTouchesTriggersOnlyWhileThePlayerIsActive) {
    // The scene text names Listener, so the class has to be registered before Boot reads that
    // text.
    classes.Add<Listener>();
    Boot(R"(
- {name: Chest high, at: [0, 1, 5], layer: Trigger, BoxCollider: {isTrigger: true}, Listener: {}}
- {name: Ankle high, at: [0, -0.1, 5], layer: Trigger, BoxCollider: {isTrigger: true}, Listener: {}}
)");
    RunTo({0, 0, 5});
    player().SetIsActivated(false);
    Place({});
    Step(3);
    // A stay is heard before the enter. The player has already been placed elsewhere, yet no '-'
    // follows until it is active again.
    EXPECT_EQ(Get<Listener>("Chest high").heard, "=+=");
    player().SetIsActivated(true);
    Step();
    EXPECT_EQ(Get<Listener>("Chest high").heard, "=+=-");
    EXPECT_EQ(Get<Listener>("Ankle high").heard, "");
}

TEST_F(PlayerParts, ExtraHeartsTakeOneHitPerIntervalAndNothingStopsAKill) {
    Boot();
    PlayerHealth_VKT& health = player().Health();
    health.Recover(1, false);
    health.Recover(2, true);
    EXPECT_EQ(Prefs::GetInt("player_health_point"), 3);
    player().TakeDamage(true, "test", false);
    player().TakeDamage(true, "test", false);
    // Both hits land with no frame between them and count as one, so 3 hearts become 2 and not 1.
    EXPECT_EQ(health.Point(), 2);

    player().ToggleShield(true);
    EXPECT_FLOAT_EQ(player().Graphic().Model()->Object().GetInChildren<MeshRenderer>()->GetMaterial().MainColor().a,
                    0.2f);
    // The kill goes through although the shield is on and two hearts are left. The single event
    // below also shows that the hits before it reported no death.
    player().TakeDamage(false, "pit", true);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre(R"(player_die {"die_by":"pit","room_id":"harbour_1"})"));
    Reboot();
    // Health is fetched anew because the earlier reference belongs to the run before the reboot.
    EXPECT_EQ(player().Health().Point(), 1);
}

TEST_F(PlayerParts, TheShadowLiesOnWhatIsStraightBelow) {
    Boot("- {use: Kit/Course/Block, at: [5, 2, 5]}");
    Place({5, 9, 5});
    Step();
    EXPECT_THAT(Find("Blob").Position(), IsNear(Vector3(5, 2, 5), 0.05f));
}

TEST_F(Sticks, AFingerBecomesAnInputByTheSticksRules) {
    // The ring is 200 wide, so a pull is divided by its radius of 100: {30, 40} gives {0.3, 0.4},
    // and 300 is cut to 1. That first pull has length 0.5, which a dead zone of 0.6 swallows. With
    // snapping, {10, 60} loses its small x and becomes {0, 1}. The stick texts stay open, and the
    // scene text below closes them.
    const struct {
        const char* stick;
        Vector2 pull, input;
    } cases[] = {
        {"Joystick: {", {30, 40}, {0.3, 0.4}},
        {"Joystick: {", {0, -300}, {0, -1}},
        {"Joystick: {deadZone: 0.6, ", {30, 40}, {0, 0}},
        {"Joystick: {axisOptions: Horizontal, ", {30, 40}, {0.3, 0}},
        {"Joystick: {snapX: true, snapY: true, ", {10, 60}, {0, 1}},
        {"Joystick: {snapX: true, snapY: true, ", {-40, 40}, {-1, 1}},
        {"CustomDynamicJoystick: {", {250, 0}, {1, 0}},
    };
    const Vector2 middle{640, 360};
    for (const auto& [stick, pull, input] : cases) {
        SCOPED_TRACE(stick);
        Relaunch();
        Load(std::string{"- {RectTransform: {}, Canvas: {}, children: [{RectTransform: {size: 600}, TouchArea: {}, "} +
             stick +
             "background: Ring, handle: Knob}, children: [{name: Ring, RectTransform: {size: 200}, "
             "children: [{name: Knob, RectTransform: {}}]}]}]}");
        Step();
        Finger(Down, middle);
        Finger(Move, middle + pull);
        EXPECT_THAT(First<Joystick>().Direction(), IsNear(input, 1e-3f));
        Finger(Up, middle + pull);
        EXPECT_EQ(First<Joystick>().Direction(), Vector2{});
    }
    // The dynamic stick is the last case, so its scene is still loaded here. Its ring moved by 250
    // - 100 = 150 and stays there after the finger is lifted.
    EXPECT_NEAR(Find("Ring").Position().x, middle.x + 150, 0.1)
        << "the dynamic ring follows a finger that pulls too far";
}
