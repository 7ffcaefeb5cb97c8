#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/volume.h"

/// Works out one move of an upright capsule among the volumes around it.
class Walker {
public:
    using Point = Geometry::Point;

    /// The capsule includes the character's skin.
    Walker(const CharacterController& character, Geometry::Capsule capsule);

    /// Takes in the pieces of a volume that touch `reach`. The volume outlives the walker.
    void AddObstacle(const Volume& volume, const Bounds& reach);

    void LeaveOverlaps();
    void Move(Point motion, bool wasGrounded);

    Point Travelled() const { return travelled; }
    CollisionFlags Flags() const { return flags; }

private:
    struct Obstacle {
        const Geometry::Convex* shape;
        const Volume* volume;
    };
    struct Hit : Geometry::Impact {
        const Volume* volume;
    };

    void YieldToPushes();
    /// Whether the middle of its lower end would be inside something if it were that much higher.
    bool IsBuried(double lift) const;

    std::optional<Hit> Probe(Point motion) const;
    /// Goes straight until something is in the way.
    std::optional<Hit> Advance(Point motion);
    /// Goes on along whatever is in the way, but does not slip on ground.
    void Slide(Point motion);
    /// A level move that follows slopes upwards. False when a wall was in the way.
    bool Walk(Point motion);
    /// A level move that also takes a step. True when it took one.
    bool Stride(Point motion);
    bool StepOver(Point motion);

    bool IsGround(Point normal) const { return normal.y >= groundNormalY; }
    bool IsFoothold(const Hit& hit) const;
    /// The height that a step is measured from: that of what it stands on or is wedged between, or else of its feet.
    double Footing() const;
    double Feet() const { return start.a.y + travelled.y - start.radius; }

    Geometry::Capsule start;
    double stepOffset;
    double groundNormalY;  ///< Of the steepest ground.
    std::vector<Obstacle> obstacles;
    Point travelled;
    CollisionFlags flags;
};
