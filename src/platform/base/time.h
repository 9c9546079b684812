#pragma once

#include <chrono>
#include <cstdint>

inline namespace Engine {

/// The engine's clocks, in seconds. They stand still within a frame.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

/// Game time since the last frame: scaled, and cut short after a stall. In a fixed step it is `kFixedDelta`.
float Delta();
float RealDelta();
/// Game time and real time since the start.
double Now();
double RealNow();
std::int64_t Frame();

/// At 0 game time stops, while frames, input and requests go on.
float Scale();
void SetScale(float scale);

/// The date and time of day.
std::chrono::system_clock::time_point WallClock();
/// Sets the wall clock, which from then on follows the engine's real time and not the system's.
void SetWallClock(std::chrono::system_clock::time_point now);

// For the frame loop.
void BeginFrame(double realDelta, double longestDelta);
/// Enters the next fixed step that is due, or leaves the fixed steps when none is.
bool NextFixedStep();

/// Whether a time has come on a clock, allowing for the rounding in a sum of frames.
inline bool HasCome(double time, double clock) { return clock + 1e-6 >= time; }

}  // namespace Time
}  // namespace Engine
