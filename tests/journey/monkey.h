#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/math/random.h"

namespace Journey {

/// Works the app at random, as a toddler with both hands might. The same seed does the same things.
class Monkey final {
 public:
  /// `pass` runs so many frames.
  Monkey(std::uint64_t seed, std::function<void(int)> pass) : random(seed), pass(std::move(pass)) {}

  /// An event is one press, move, lift, key, turn of the wheel or change of focus. All fingers are up afterwards.
  void Play(int events);
  /// How many events each scene got.
  std::string Report() const;

 private:
  static constexpr int kFingers = 3;

  void ActOnce();
  bool WantsToLeave();
  Vec2 ChoosePoint();
  void Touch(int finger);
  void Move(int finger);
  void Tap();
  void Count(int events);

  RandomSource random;
  std::function<void(int)> pass;
  std::map<int, Vec2> fingers;
  Vec2 lastTap;
  int played = 0;
  std::string scene;
  int staysUntil = 0;
  std::map<std::string, int> eventsByScene;
};

}  // namespace Journey
