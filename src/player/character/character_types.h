#pragma once

// The values of these enumerations are those of the animator's integer parameters.

enum class AnimationState { Locomotion, Falling, ClimbLadder, Dead, Dance };
enum class LandingType { Normal, Hard };
/// What the lower body does.
enum class VehicleType { Foot, Jetpack, Crouch };
/// How the hands hold the carried item.
enum class CarryType { Normal, Rocket };
enum class ActionType { Attack, Click, Open, Item_VKT };

/// Which of a model's anchors carry a vehicle.
enum class VehicleSlot { Normal, Foot, Jetpack, HoverBike };
