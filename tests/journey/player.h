#pragma once

#include "journey/witness.h"
#include "platform/runtime/runtime.h"

namespace Journey {

/// Plays the steps of a journey against a running engine, through input alone.
class Player final {
 public:
  /// Screenshots go to `shots`, and are skipped when it is empty.
  Player(Runtime& runtime, std::filesystem::path shots) : runtime(runtime), shots(std::move(shots)) {}

  /// Starts the app, unless it runs already. Any step that needs it does so too.
  void Start(std::string_view scene = {});
  /// Throws at the first step that fails, and names it.
  void Play(const Script& script);
  Status CheckErrors() const { return witness.CheckErrors(); }

 private:
  bool PlaySetUp(const std::string& verb, Words& words);
  bool PlayInput(const std::string& verb, Words& words);
  void PlayOther(const std::string& verb, Words& words, const Script& body);
  void SetDeviceFact(Words& words);
  void Drag(Words& words);
  void Pinch(Words& words);
  void UseMouse(Words& words);
  void PlayUntil(Words& words, const Script& body);
  void TakeShot(const std::string& name);

  void Frames(int count, Runtime::Drawing drawing = Runtime::Drawing::Skip);
  void Pass(double seconds, double frameTime = Runtime::kFrameTime);
  void Await(const Witness::Condition& condition, double seconds);
  /// Waits until a finger can reach the target, and gives the point.
  Vec2 Reach(const std::string& target);
  /// Calls `move` in each frame of the time, with the fraction that has passed.
  void Glide(double seconds, const std::function<void(float)>& move);

  Runtime& runtime;
  std::filesystem::path shots;
  Witness witness;
  std::map<int, Vec2> fingers;
  int loopDepth = 0;
  bool started = false;
};

}  // namespace Journey
