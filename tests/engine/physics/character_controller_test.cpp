/*
 * A capsule is run against floors, walls, steps, slopes and moving boxes at 20, 60 and 240 frames
 * a second, and must end in the same place at each rate. Run plays the part of the player's code:
 * it keeps the falling speed, passes it to Move together with the wanted velocity, and then calls
 * back so a test can check or move things between frames. The scene loaded in the constructor
 * stays, and tests add their own boxes to it. Expected places follow from the sizes of the shapes,
 * the radius of 0.4 and the gap kept to surfaces.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "support/stage.h"

namespace {

// The gap the character keeps to what it touches. Standing on a floor at 0 it is at y = 0.01, and
// against a wall its axis is 0.4 + 0.01 = 0.41 away.
constexpr float Skin = 0.01f;

/// Runs at each of several frame rates.
class Character : public Stage, public testing::WithParamInterface<int> {
protected:
    // The capsule's centre is at half its height, so the object's position is at its feet. The
    // floor's top is at y = 0 and reaches 100 m from the origin on x and z.
    Character() {
        Load(R"(
- {name: Hero, layer: Character, CharacterController: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}}
- {name: Floor, at: [0, -0.1, 0], BoxCollider: {size: [200, 0.2, 200]}}
)");
        hero = &Get<CharacterController>("Hero");
    }

    Vector3 At() const { return hero->Object().Position(); }
    void Place(Vector3 position) {
        hero->Object().SetPosition(position);
        // A falling speed left over from the last run would otherwise drive the character down
        // from its new place.
        fall = 0;
    }

    /// Moves as the player does: pressed lightly to the ground, and falling when off it.
    void Run(Vector3 velocity, float seconds, const Callback& eachFrame = {}) {
        // Rounded, so that a time of one frame gives exactly one step in spite of float division.
        for (int i = 0; i < std::lround(seconds / frame); ++i) {
            // On the ground the speed starts again from -1 each frame, so at 60 frames a second it
            // is -1 - 0.5 = -1.5. A speed above 0 is left alone even on the ground, or a jump
            // could never begin.
            fall = (hero->IsGrounded() && fall <= 0 ? -1 : fall) - 30 * frame;
            hero->Move((velocity + Math::Up * fall) * frame);
            Invoke(eachFrame);
        }
    }

    const float frame = 1.0f / GetParam();
    CharacterController* hero;
    float fall = 0;
};
INSTANTIATE_TEST_SUITE_P(, Character, testing::Values(20, 60, 240), testing::PrintToStringParamName());

TEST_P(Character, KeepsItsSpeedOverSeamsInFloorsAndWalls) {
    Load(R"(
- {repeat: 30, name: Tile, at: [0, 4.5, 600 + $i], BoxCollider: {size: [4, 1, 1]}}
- {repeat: 30, name: Panel, at: [1, 6, 600 + $i], BoxCollider: {size: [1, 3, 1]}}
)");
    // The panels' face is at x = 0.5, and 0.5 - 0.41 = 0.09. At z = 600 the big floor is out of
    // reach, so only the tiles carry the character.
    Place({0.09, 5 + Skin, 600});
    Vector3 last = At();
    Run({3, 0, 7}, 3, [&] {
        // Checked frame by frame against the last place, so a single catch on a seam fails even if
        // the run as a whole comes out right.
        ASSERT_THAT(At(), IsNear(Vector3(0.09, 5 + Skin, last.z + 7 * frame), 1e-3));
        ASSERT_TRUE(hero->IsGrounded());
        last = At();
    });
}

TEST_P(Character, ComesToRestInCorners) {
    Load(
        "[{name: Left, at: [0, 0, 5], children: [{at: [-0.5, 0, 0], BoxCollider: {size: [1, 8, 40]}}]},"
        " {name: Right, at: [0, 0, 5], children: [{at: [0.5, 0, 0], BoxCollider: {size: [1, 8, 40]}}]}]");
    for (const float halfAngle : {15, 45, 70}) {
        // Both walls turn about the point (0, 0, 5), where their faces meet, and form a corner
        // that opens towards the character by twice the angle.
        Find("Left").SetEulerAngles({0, halfAngle, 0});
        Find("Right").SetEulerAngles({0, -halfAngle, 0});
        Place({0.3, 0, 0});
        Run({0.5, 0, 7}, 2);
        // An axis that keeps 0.41 from both faces is 0.41 / sin(halfAngle) from the corner. For 45
        // degrees that is 0.58, so z = 4.42.
        const Vector3 rest{0, Skin, 5 - 0.41f / std::sin(glm::radians(halfAngle))};
        EXPECT_THAT(At(), IsNear(rest, 5e-3)) << halfAngle;
        const Vector3 settled = At();
        // Compared exactly, as a character pushed on into a corner must not tremble at all.
        Run({0.5, 0, 7}, 0.5f, [&] { ASSERT_EQ(At(), settled) << halfAngle; });
    }
}

TEST_P(Character, TakesLowStepsAtAnyPaceButNotHighOnes) {
    Load("[{name: Step, BoxCollider: {size: [50, 1, 50], center: [0, -0.5, 26]}}]");
    for (const Vector3& velocity : {Vector3{0, 0, 0.7}, Vector3{0, 0, 7}, Vector3{6, 0, 2}}) {
        for (const float height : {0.05f, 0.2f, 0.3f, 0.33f, 0.6f}) {
            Find("Step").SetPosition({0, height, 0});
            Place({});
            Run(velocity, 3);
            // A step of 0.3 is climbed, ending at 0.31, while 0.33 stops the character on the
            // floor at 0.01. The pace and the angle of approach must make no difference.
            EXPECT_NEAR(At().y, (height <= 0.3f ? height : 0) + Skin, 2e-3) << height << " at " << velocity.z;
        }
    }
}

TEST_P(Character, RunsUpStairs) {
    // Step i has its top at (i + 1) * 0.25 and its edge at 1 + i * 0.3. The last is 3 high at z =
    // 4.3, so a second at 7 m/s ends on top of it.
    Load(R"([{repeat: 12, at: [0, $i * 0.25 - 0.25, 21 + $i * 0.3], BoxCollider: {size: [4, 1, 40]}}])");
    Run({0, 0, 7}, 1);
    EXPECT_THAT(At(), IsNear(Vector3(0, 3 + Skin, 7), 0.5));
}

TEST_P(Character, WalksGentleSlopesBothWaysAndSlidesOffSteepOnes) {
    Load(R"(
- {name: Gentle, at: [0, 5, 9], MeshCollider: {shape: Wedge, size: [4, 10, 14]}}
- {name: Steep, at: [20, 0, 2], turn: [-50, 0, 0], BoxCollider: {size: [40, 1, 30], center: [10, -0.5, 0]}}
)");
    Run({0, 0, 7}, 1.5f);
    // The climb costs no forward speed, as 7 * 1.5 = 10.5. The slope is 8.5 * 10 / 14 = 6.07 high
    // there, and the round foot touches it to one side, which lifts the feet by another 0.41 /
    // cos(35.5) - 0.4 = 0.10.
    EXPECT_THAT(At(), IsNear(Vector3(0, 6.17, 10.5), 0.05));
    const Vector3 standing = At();
    Run({}, 1);
    EXPECT_THAT(At(), IsNear(standing, 1e-3));
    Run({0, 0, -7}, 1.5f, [&] { ASSERT_TRUE(hero->IsGrounded()); });

    Place({20, 0, 0});
    // Going against the 50 degree slope must not lift the character, yet the sideways part of the
    // motion is kept: 2 * 2 s takes x from 20 to 24.
    Run({2, 0, 7}, 2, [&] { ASSERT_LT(At().y, 0.02); });
    EXPECT_NEAR(At().x, 24, 0.01);
    Place({20, 6, 6});
    Run({}, 3);
    EXPECT_NEAR(At().y, Skin, 2e-3);
}

TEST_P(Character, GainsNoHeightFromAWallOfStackedBoxes) {
    Load("[{repeat: 20, at: [0, $i * 0.25, 1], BoxCollider: {size: [4, 0.25, 1]}}]");
    // Lets the character settle first, so that the jump starts from the ground.
    Run({}, 0.1f);
    fall = 11;
    // A jump at 11 against a pull of 30 rises 11 * 11 / 60 = 2.02. More than that would mean that
    // the edges between the boxes were taken as steps.
    Run({0, 0, 7}, 1.5f, [&] { ASSERT_LT(At().y, 2.1); });
    EXPECT_THAT(At(), IsNear(Vector3(0, Skin, 0.09), 2e-3));
}

TEST_P(Character, NeverPassesThroughThinFloorsWallsOrCeilings) {
    Load("[{at: [0, 0, 20], BoxCollider: {size: [9, 9, 0.05]}}, {at: [0, 6, 20], BoxCollider: {size: [9, 0.2, 9]}}]");
    // Calls Move directly for one second, without the pull that Run adds. The flags are those of
    // the last move, when the character is still pressing against what stopped it.
    const auto fly = [&](Vector3 velocity) {
        CollisionFlags flags;
        for (int i = 0; i < GetParam(); ++i) flags = hero->Move(velocity * frame);
        return flags;
    };
    // At 20 frames a second and 50 m/s one move is 2.5 m long, while the wall is only 0.05 thick.
    Place({0, 31.3, 0});
    EXPECT_TRUE(fly({0, -50, 0}).below);
    EXPECT_TRUE(fly({0, 0, 50}).sides);
    EXPECT_TRUE(fly({0, 50, 0}).above);
    // The ceiling's underside is at 5.9, and 5.9 - 1.8 - 0.01 = 4.09. The wall's face is at
    // 19.975, and 19.975 - 0.41 = 19.565.
    EXPECT_THAT(At(), IsNear(Vector3(0, 4.09, 19.565), 2e-3));
}

TEST_P(Character, RidesAMovingParentAndIsLiftedAndShovedByWhatMovesIntoIt) {
    Load(R"(
- {name: Lift, at: [0, 5, 0], BoxCollider: {size: [4, 0.2, 4], center: [0, -0.1, 0]}}
- {name: Ram, at: [20, 1, -2], BoxCollider: {size: [4, 2, 1]}}
)");
    SceneObject& lift = Find("Lift");
    Place({1, 5, 0});
    Run({}, 0.1f);
    hero->Object().SetParent(&lift);
    // The lift moves and turns after each move of the character, which must be carried along and
    // keep its place relative to the lift.
    Run({}, 2, [&] {
        lift.SetPosition(lift.Position() + Vector3{3, -1, 2} * frame);
        lift.SetEulerAngles(lift.EulerAngles() + Math::Up * 40.0f * frame);
    });
    EXPECT_THAT(hero->Object().LocalPosition(), IsNear(Vector3(1, Skin, 0), 2e-3));

    hero->Object().SetParent(nullptr);
    Run({}, 1, [&] { lift.SetPosition(lift.Position() + Math::Up * 9.0f * frame); });
    // The callback moved the lift after the character's last move, so one more frame is needed to
    // catch up with it. The ram below needs the same.
    Run({}, frame);
    EXPECT_NEAR(At().y, lift.Position().y + Skin, 2e-3);

    Place({20, 0, 0});
    Run({}, 1, [&] { Find("Ram").SetPosition(Find("Ram").Position() + Math::Forward * 6.0f * frame); });
    Run({}, frame);
    // The ram's front face goes from z = -1.5 to 4.5, and 4.5 + 0.41 = 4.91.
    EXPECT_THAT(At(), IsNear(Vector3(20, Skin, 4.91), 2e-3));
}

TEST_P(Character, IsNotPressedThroughTheFloorAndCanWalkOutFromUnderAPress) {
    Load("[{name: Press, at: [0, 2, 0], BoxCollider: {size: [6, 4, 6], center: [0, 2, 0]}}]");
    // The underside comes down from 2 to 1, lower than the character's 1.8, so there is no place
    // left that is free of overlap.
    Run({}, 1, [&] { Find("Press").SetPosition(Find("Press").Position() - Math::Up * frame); });
    EXPECT_THAT(At(), IsNear(Vector3(0, Skin, 0), 2e-3));
    Run({0, 0, 7}, 1);
    // A full second at 7 m/s gives 7, so being under the press may cost hardly any speed.
    EXPECT_GT(At().z, 6.9);
}

TEST_P(Character, GetsOutOfAFloorItIsPutIntoAndOfACrackItHasSunkInto) {
    Load(R"(
- {at: [0, 4, -5], BoxCollider: {size: [10, 2, 10]}}
- {name: Beyond, at: [0, 4, 5], BoxCollider: {size: [10, 2, 10]}}
)");
    // The boxes' top is at 5, so the feet start 0.9 deep, close to the seam between the two.
    Place({0, 4.1, 0.05});
    Run({}, 0.2f);
    EXPECT_THAT(At(), IsNear(Vector3(0, 5 + Skin, 0.05), 2e-3));

    // Opens a crack 0.8 wide, just the width of the capsule, with nothing left over for the gap on
    // either side.
    Find("Beyond").SetPosition({0, 4, 5.8});
    Place({0, 5, 0.4});
    Run({}, 0.5f);
    // Makes sure that it has sunk by more than 0.3, the highest step it climbs, before it is told
    // to walk out.
    ASSERT_LT(At().y, 4.7);
    Run({0, 0, 7}, 0.5f);
    EXPECT_NEAR(At().y, 5 + Skin, 2e-3);
}

TEST_P(Character, StaysOutOfEverythingWhileItRoamsAHeapOfClutter) {
    Load(R"yaml(
- {repeat: 40, at: [sin($i * 77) * 7, $i % 3, cos($i * 131) * 7], turn: [$i * 37, $i * 91, $i * 13], BoxCollider: {size: [2, 0.3, 3]}}
- {repeat: 10, at: [sin($i * 53) * 6, 0.3, cos($i * 171) * 6], SphereCollider: {radius: 0.8}}
- {repeat: 10, at: [sin($i * 23) * 6, 0.5, cos($i * 71) * 6], turn: [$i * 20, 0, 0], MeshCollider: {shape: Cylinder}}
)yaml");
    Place({0, 8, 0});
    // An ASSERT inside the callback leaves only the callback, so the loop has to look for a
    // failure itself.
    for (int leg = 0; leg < 60 && !HasFatalFailure(); ++leg) {
        if (leg % 3 == 0 && hero->IsGrounded()) fall = 11;
        // Heads for a random point within 9 m of the middle, seen from where the character is now,
        // which keeps it among the clutter.
        Run(Math::Normalized(Math::Flat(Random().OnUnitSphere() * 9.0f - At())) * 7.0f, 0.4f, [&] {
            // This is the character's own capsule without the gap, from 0.4 to 1.4 with a radius
            // of 0.4. Asking for the Default layer alone keeps the character, which is on another,
            // out of the answer.
            ASSERT_THAT(Physics::OverlapCapsule(At() + Math::Up * 0.4f, At() + Math::Up * 1.4f, 0.4f, {Layer::Default}),
                        testing::IsEmpty());
        });
    }
}

}  // namespace
