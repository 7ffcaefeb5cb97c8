/*
 * Drives a character controller through box triggers along the z axis and checks which enter, stay
 * and exit calls reach each side. The fixture loads one scene, and a listener component on the
 * objects appends signed names to its own list. Tests move the character, then read a list through
 * a helper that first runs three steps and then empties it. Each expectation therefore covers only
 * what that object heard since its last reading.
 */
#include "engine/physics/character_controller.h"
#include "support/stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ContactLog : Component {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Object().Name());
        Invoke(onEnter);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Object().Name()); }

    std::vector<std::string> heard;
    int stays = 0;
    Callback onEnter;
};

class Contacts : public Stage {
protected:
    Contacts() {
        classes.Add<ContactLog>();
        framesPerSecond = 50;
        Load(R"(
- {name: Hero, ContactLog: {}, CharacterController: {radius: 0.4, height: 1.8}}
- {name: A, at: [0, 0, 5], ContactLog: {}, BoxCollider: {isTrigger: true, size: [4, 4, 1]}}
- {name: B, at: [0, 0, 10], ContactLog: {}, BoxCollider: {isTrigger: true, size: [4, 4, 1]}}
- {name: Rock, at: [1.5, 0, 5], BoxCollider: {}}
)");
        hero = &Get<CharacterController>("Hero");
    }

    /// What that object has heard once a few more steps have run.
    std::vector<std::string> Heard(const std::string& name = "Hero") {
        Step(3);
        return std::exchange(Get<ContactLog>(name).heard, {});
    }
    void Teleport(float z) {
        // The controller is off while its position changes, so this is a jump and not a move that
        // sweeps through what lies between.
        hero->SetEnabled(false);
        hero->Object().SetPosition({0, 0, z});
        hero->SetEnabled(true);
    }

    CharacterController* hero;
};

TEST_F(Contacts, ReachBothObjectsWithExitsBeforeEnters) {
    hero->Move({0, 0, 10});
    // A at z 5 lies wholly within the one move from 0 to 10, yet it still gets both its enter and
    // its exit.
    EXPECT_THAT(Heard(), ElementsAre("+A", "+B", "-A"));
    EXPECT_THAT(Heard("A"), ElementsAre("+Hero", "-Hero"));

    Get<ContactLog>("B").stays = 0;
    Play(1);
    EXPECT_NEAR(Get<ContactLog>("B").stays, 50, 1);

    hero->Move({0, 0, -5});
    EXPECT_THAT(Heard(), ElementsAre("-B", "+A"));
    hero->Object().SetParent(&Find("A"));
    Find("A").Add<KinematicBody>();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Contacts, EndWhenAColliderIsSwitchedOffAndInSilenceWhenItIsDestroyed) {
    Teleport(5);
    // Throws away the enter from the teleport.
    Heard();
    Find("A").SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("-A"));
    EXPECT_THAT(Heard("A"), ElementsAre("+Hero", "-Hero"));
    Find("A").SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("+A"));
    // Off and on again with no step in between still counts as an exit and a new enter.
    Get<Collider>("A").SetEnabled(false);
    Get<Collider>("A").SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("-A", "+A"));
    Find("A").Destroy();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Contacts, AreKeptByACharacterThatIsOffAndSettledWhenItIsOnAgain) {
    Teleport(5);
    Heard();
    hero->SetEnabled(false);
    hero->Object().SetPosition({0, 0, 10});
    EXPECT_THAT(Heard(), IsEmpty());
    hero->SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre("-A", "+B"));
    // The character is already at 10, and going off and on there announces B again without an
    // exit.
    Teleport(10);
    EXPECT_THAT(Heard(), ElementsAre("+B"));
    Teleport(0);
    EXPECT_THAT(Heard(), ElementsAre("-B"));
}

TEST_F(Contacts, DoNotFollowACharacterThatAListenerHasPutElsewhere) {
    // The listener runs during the move to z 10, so B must not be entered afterwards.
    Get<ContactLog>("A").onEnter = [&] { Teleport(-20); };
    hero->Move({0, 0, 10});
    EXPECT_THAT(Heard(), ElementsAre("+A", "-A"));
}

TEST_F(Contacts, LetASensorOnTheCharacterFindSolidsAndTriggersButNotItsCarrier) {
    Load("[{name: Sensor, ContactLog: {}, BoxCollider: {isTrigger: true, size: [3, 0.2, 0.2]}}]");
    Find("Sensor").SetParent(&hero->Object());
    EXPECT_THAT(Heard("Sensor"), IsEmpty());
    hero->Move({0, 0, 5});
    // The sensor is 3 wide, so it reaches x 1.5, where Rock is centred.
    EXPECT_THAT(Heard("Sensor"), ElementsAre("+A", "+Rock"));
}

}  // namespace
