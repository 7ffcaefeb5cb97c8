#pragma once

/// The engine's clocks, in seconds since it started. They stand still within a frame.
namespace Time {

inline constexpr float FixedStep = 0.02f;
/// A longer frame counts as this long in game time.
inline constexpr double LongestFrame = 0.1;

/// Game time: scaled, and so at rest while the game is paused.
double Now();
/// The game time that this frame covers; `FixedStep` inside a physics step.
float Delta();
/// The game time of the latest physics step.
double FixedNow();

double Real();
float RealDelta();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Frames begun so far.
long FrameCount();

}  // namespace Time
