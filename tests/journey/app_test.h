#pragma once

#include "journey/player.h"
#include "support/engine_test.h"

/// A test on the whole app, for what a journey file cannot do alone: a server, a failing disk, a look at the objects.
/// Expected errors are taken with `TakeErrors`, as in any `EngineTest`.
class AppTest : public EngineTest {
 protected:
  /// Starts the app's services and a scene, by default the app's first. Set preferences and settings before it.
  void Start(std::string_view scene = {}) { ThePlayer().Start(scene); }

  /// Plays journey steps, and ends the test at the first that fails. `include` reads from tests/journeys, and
  /// screenshots go to the folder "shots" beside the program.
  void Play(std::string_view steps);
  /// Errors that the steps played so far did not allow; only exceptions after `allow errors`. A test takes them from
  /// `TakeErrors` as well.
  Status CheckErrors() { return ThePlayer().CheckErrors(); }
  /// The home screen of a child who has been through the tutorial.
  void StartAtHome() { Play("pref Ozzet.Tutorial.State 19 \n start SCN_MainMenu \n wait 0.1"); }

 private:
  Journey::Player& ThePlayer();

  std::optional<Journey::Player> player;
};
