#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "journey/player.h"
#include "platform/base/bytes.h"

/// The sticker of a full playset that its frame benchmark holds, by its place in the scene.
inline constexpr int kHeldSticker = 25;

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
  /// Within a row each sticker stands a little before or behind its neighbours, and `kHeldSticker` before both of its
  /// own, so that no other sticker can hide it from the finger.
  void FillPlayset(const std::string& playsetID, float back, float middle = 0);
  /// The same on the racing place's track, and fetches its package.
  void FillRacingPlace();
  void FillLorellesCastle();
  /// The savanna's stickers, and its two packages.
  void FillSavanna();
  void FillWrennasCastle();
  /// With the season seen through, so that no brush game stands in the way, and both of its packs and both of its rooms
  /// on the device.
  void FillLunavale();
  /// Fetches a package from the app's own folder, as its portal's first tap does.
  void FetchPackage(const char* package);
  /// Keeps the playsets' saves as they are now, and puts them back, so that each run of a frame benchmark finds the
  /// stickers where the fill stood them, not where the run before let go of the one that it held.
  void KeepPlaysets();
  void RestorePlaysets();

  // Each of these starts from the home panel, and `GoHome` from anywhere.
  void OpenBrowser();
  void OpenPage();
  void OpenCarnival();
  void OpenIcePalace();
  void OpenTown();
  void OpenRacingPlace();
  void OpenLorellesCastle();
  void OpenKairuCastle();
  void OpenBodkinTower();
  void OpenDelphyCastle();
  void OpenSeravinsCastle();
  void OpenVexorsLair();
  void OpenSavanna();
  void OpenWrennasCastle();
  void OpenForest();
  void OpenLunavale();
  /// The park with its kitchen open, and two of its stickers in the kitchen's seats.
  void OpenLunavaleKitchen();
  void GoHome();

 private:
  /// Swipes the chooser until the world's portal can be touched, opens it and waits for its flight.
  void OpenPortal(std::string_view world, std::string_view scene);

  std::unique_ptr<Runtime> runtime;
  std::optional<Journey::Player> player;
  std::map<std::filesystem::path, Bytes> keptSaves;
};

/// A playset that the benchmarks visit with thirty stickers in it. Its frame is "Frame/<folder>" and its memory run
/// `vantel-bench <folder> PROFILE`, by the name of its code's folder.
struct MeasuredWorld {
  const char* folder;
  const char* title;  // in the memory figure
  void (MeasuredApp::*open)();
  Vec2 swingMiddle, swingReach;  // where a finger held on a sticker swings, in layout points
};

inline const MeasuredWorld kMeasuredWorlds[] = {
    {"carnival", "carnival", &MeasuredApp::OpenCarnival, {960, 200}, {400, 60}},
    {"ice_palace", "ice palace", &MeasuredApp::OpenIcePalace, {960, 200}, {400, 60}},
    {"cobbleton", "small town", &MeasuredApp::OpenTown, {960, 200}, {400, 60}},
    {"grindale", "racing place", &MeasuredApp::OpenRacingPlace, {960, 90}, {400, 40}},
    {"lorelles_castle", "Lorelle's castle", &MeasuredApp::OpenLorellesCastle, {960, 90}, {400, 40}},
    {"kairu_castle", "Kairu's castle", &MeasuredApp::OpenKairuCastle, {960, 200}, {400, 60}},
    {"bodkin_tower", "tower", &MeasuredApp::OpenBodkinTower, {960, 200}, {400, 60}},
    {"delphy_castle", "Delphy's castle", &MeasuredApp::OpenDelphyCastle, {960, 200}, {400, 60}},
    {"seravins_castle", "Seravin's palace", &MeasuredApp::OpenSeravinsCastle, {960, 200}, {400, 60}},
    {"vexors_lair", "Vexor's lair", &MeasuredApp::OpenVexorsLair, {960, 200}, {400, 60}},
    {"sunmarrow", "savanna", &MeasuredApp::OpenSavanna, {960, 200}, {400, 60}},
    {"wrennas_castle", "Wrenna's castle", &MeasuredApp::OpenWrennasCastle, {960, 90}, {400, 40}},
    {"thornwick", "forest", &MeasuredApp::OpenForest, {960, 110}, {400, 30}},
    {"lunavale", "theme park", &MeasuredApp::OpenLunavale, {960, 160}, {400, 40}},
};

/// Runs a program that lies beside this one, and waits for it. Throws when it fails. The settings, such as
/// "NAME=value", are added to its environment.
void RunProgram(std::vector<std::string> words, std::vector<std::string> settings = {});
