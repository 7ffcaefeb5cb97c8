/*
 * Runs a character's animator on a bare Stage and checks what a caller can rely on while requests
 * pile up. One test mixes a climb, an action, state switches and vehicle changes, then compares
 * the string that their callbacks build. The other sets a state directly and reads the animator's
 * state name one step later.
 */
#include "engine/animation/animator.h"
#include "player/character/character_animator.h"
#include "support/stage.h"

namespace {

class CharacterClips : public Stage {
protected:
    void SetUp() override {
        Load("- {use: Characters/Skins/Lumo}");
        Step();
    }
    CharacterAnimator_VKT& character() { return First<CharacterAnimator_VKT>(); }
};

TEST_F(CharacterClips, AClimbAndEachActionReachTheirEventsWhateverElseIsAsked) {
    for (const ActionType type : {ActionType::Attack, ActionType::Click, ActionType::Open, ActionType::Item_VKT}) {
        std::string heard;
        character().Jump();
        character().Landing(LandingType::Hard);
        character().SwitchState(AnimationState::Falling);
        character().Climb([&] { heard += "climb "; });
        character().Action(
            type, [&] { heard += "start "; }, [&] { heard += "action "; }, [&] { heard += "finish"; });
        PlayUntil([&] {
            character().ChangeVehicle(VehicleType::Jetpack);
            return !character().IsDoingAction();
        });
        // Climb is asked for before Action yet reports after the action's start, so its callback
        // does not run inside the call. Comparing the whole string also catches a lost or repeated
        // callback.
        EXPECT_EQ(heard, "start climb action finish");
    }
}

TEST_F(CharacterClips, ThePoseFollowsAStateThatWasOnlySet) {
    using enum AnimationState;
    for (const auto& [state, pose] : {std::pair{Dead, "Dead"},
                                      {Dance, "Dance"},
                                      {ClimbLadder, "Ladder"},
                                      {Falling, "Fall"},
                                      {Locomotion, "Move"}}) {
        character().SetState(state);
        Step();
        EXPECT_EQ(First<Animator>().StateName(0), pose);
    }
}

}  // namespace
