#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "journey/player.h"

/// The real app, offscreen at 1920 x 1080 on a stepped clock, past its tutorial.
class MeasuredApp final {
 public:
  explicit MeasuredApp(const std::filesystem::path& profile);

  void Play(std::string_view steps);
  /// Runs a whole frame, and waits until it is drawn.
  void Frame();
  /// Waits until all drawing so far is done.
  static void Finish();

  /// Colours thirty different pages, and stands them in one view of the carnival.
  void FillCarnival();
  /// Stands the same thirty in one view of another playset, in rows from `back` towards the camera, around `middle`.
  void FillPlayset(const std::string& playsetID, float back, float middle = 0);
  /// The same on the racing place's track, and fetches its package.
  void FillRacingPlace();
  void FillLorellesCastle();

  // Each of these starts from the home panel, and `GoHome` from anywhere.
  void OpenBrowser();
  void OpenPage();
  void OpenCarnival();
  void OpenIcePalace();
  void OpenTown();
  void OpenRacingPlace();
  void OpenLorellesCastle();
  void GoHome();

 private:
  std::unique_ptr<Runtime> runtime;
  std::optional<Journey::Player> player;
};

/// Runs a program that lies beside this one, and waits for it. Throws when it fails. The settings, such as
/// "NAME=value", are added to its environment.
void RunProgram(std::vector<std::string> words, std::vector<std::string> settings = {});
