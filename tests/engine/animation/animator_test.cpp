/*
 * Checks state blending, clip events and arm placement on small scenes built from text. The
 * animator poses child objects as frames are played, so most results are read from their
 * transforms. Clip events pass from the animator to the relay on the same object, and from there
 * to the listeners.
 */
#include "engine/animation/animator.h"

#include "engine/animation/body_ik.h"
#include "engine/core/time.h"
#include "framework/core/animation_event_trigger.h"
#include "support/stage.h"

class Animating : public Stage {
protected:
    Animating() {
        Load(R"(
- name: Model
  AnimationEventTrigger: {}
  children: [{name: ArmL, at: [0, 1, 0]}, {name: ArmR}]
  Animator:
    controller:
      parameters: [Speed, Mood]
      triggers: [Hit]
      layers:
        - states:
            - {name: Move, blend: Speed, clips: [{loop: true}, {loop: true, keys: [{move: {ArmL: [2, 0, 0]}}]}]}
            - name: Strike
              clip:
                length: 0.5
                keys: [{turn: {ArmL: [0, 40, 0]}}, {time: 0.25, mirror: 0}]
                events: [{time: 0, name: Begin}, {time: 0.2, name: Impact}]
          transitions:
            - {to: Strike, trigger: Hit, equals: {Mood: 1}, fade: 0.2}
            - {from: [Strike], to: Move, atEnd: true, fade: 0}
)");
        animator = &Get<Animator>("Model");
    }

    Animator* animator;
};

TEST_F(Animating, BlendsByAParameterAndCrossFadesOnATriggerWhoseConditionsHold) {
    animator->SetFloat("Speed", 0.5f);
    animator->SetTrigger("Hit");
    Step();
    // Halfway between a clip that moves nothing and one that moves ArmL by 2 gives 1, added to its
    // resting place of (0, 1, 0).
    EXPECT_EQ(Find("ArmL").LocalPosition(), Vector3(1, 1, 0));
    animator->SetInteger("Mood", 1);
    Step();
    EXPECT_EQ(animator->StateName(), "Move") << "a trigger holds for one step";

    animator->SetTrigger("Hit");
    // Half of the 0.2 s fade: the turn has reached 20 of 40 degrees and the move has sunk from 1
    // to 0.5.
    Play(0.1f);
    EXPECT_NEAR(Find("ArmL").LocalEulerAngles().y, 20, 0.1);
    EXPECT_NEAR(Find("ArmL").LocalPosition().x, 0.5, 0.01);
    Play(0.2f);
    // Past 0.25 s the mirrored first key applies: ArmR takes ArmL's turn of 40 with its sign
    // changed, which reads as 320.
    EXPECT_NEAR(Find("ArmR").LocalEulerAngles().y, 320, 0.1);
    Play(0.3f);
    EXPECT_EQ(animator->StateName(), "Move");
}

TEST_F(Animating, ClipEventsReachTheRelayOnceHoweverLongTheFrame) {
    std::string heard;
    auto& relay = Get<AnimationEventTrigger>("Model");
    relay.RegisterEvent("Begin", this, [&] { heard += 'b'; });
    relay.RegisterEvent("Impact", this, [&] { heard += '1'; });
    const Subscription second = relay.RegisterEvent("Impact", this, [&] { heard += '2'; });
    animator->SetInteger("Mood", 1);
    animator->SetTrigger("Hit");
    Play(1);
    EXPECT_EQ(heard, "b12");

    relay.UnregisterEvent("Impact", second);
    Time::SetScale(0);
    animator->SetUnscaledTime(true);
    animator->SetTrigger("Hit");
    // One frame far longer than the 0.5 s clip must still raise both events, once each.
    engine->Frame(30);
    Play(1);
    EXPECT_EQ(heard, "b12b1");
}

TEST_F(Animating, AHandReachesItsTargetOrPointsAtOneTooFar) {
    Load(R"(
- BodyIk: {rightHand: {hand: Hand}, leftHand: {hand: Hand}}
  children: [{name: Arm, children: [{at: [0, -1, 0], children: [{name: Hand, at: [0, -1, 0]}]}]}]
)");
    BodyIk::Effector& hand = First<BodyIk>().rightHand;
    hand.positionWeight = 1;
    // The arm has two segments of length 1 from the origin. The first target is about 1.16 away
    // and is reached; the second, 5 away, leaves the arm stretched to 2.
    for (const auto& [target, reached] :
         {std::pair{Vector3{0.5, 0.3, 1}, Vector3{0.5, 0.3, 1}}, {{5, 0, 0}, {2, 0, 0}}}) {
        hand.position = target;
        Step();
        EXPECT_THAT(Find("Hand").Position(), IsNear(reached, 1e-2f));
    }
}
