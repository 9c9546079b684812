/*
 * Keeps the engine's clocks in one shared record. BeginFrame moves them on, then NextFixedStep is
 * to be called until it returns false, since Delta gives the fixed length as long as a step is
 * under way. The other readers return the same values until the next BeginFrame.
 */
#include "platform/base/time.h"

#include <algorithm>
#include <optional>

inline namespace Engine {
namespace {

using std::chrono::system_clock;

struct Clocks {
  double now = 0, realNow = 0, fixedNow = 0;
  float delta = 0, realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  bool inFixedStep = false;
  std::optional<system_clock::time_point> wallClockAtStart;
} clocks;

system_clock::duration SinceStart() {
  return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(clocks.realNow));
}

}  // namespace

float Time::Delta() { return clocks.inFixedStep ? kFixedDelta : clocks.delta; }
float Time::RealDelta() { return clocks.realDelta; }
double Time::Now() { return clocks.now; }
double Time::RealNow() { return clocks.realNow; }
std::int64_t Time::Frame() { return clocks.frame; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }

system_clock::time_point Time::WallClock() {
  return clocks.wallClockAtStart ? *clocks.wallClockAtStart + SinceStart() : system_clock::now();
}

// Stores the wall time at which real time was 0, so adding SinceStart gives `now` back.
void Time::SetWallClock(system_clock::time_point now) { clocks.wallClockAtStart = now - SinceStart(); }

void Time::BeginFrame(double realDelta, double longestDelta) {
  // A stall of 0.5 with a limit of 0.1 and a scale of 2 moves game time by 0.2, but real time by
  // 0.5.
  const double delta = std::min(realDelta, longestDelta) * clocks.scale;
  clocks.realNow += realDelta;
  clocks.now += delta;
  clocks.realDelta = static_cast<float>(realDelta);
  clocks.delta = static_cast<float>(delta);
  ++clocks.frame;
}

bool Time::NextFixedStep() {
  // With fixedNow at 0 and now at 0.05, steps come at 0.02 and 0.04 but not at 0.06; the remaining
  // 0.01 carries over.
  clocks.inFixedStep = HasCome(clocks.fixedNow + kFixedDelta, clocks.now);
  if (clocks.inFixedStep) clocks.fixedNow += kFixedDelta;
  return clocks.inFixedStep;
}

}  // namespace Engine
