#pragma once

#include <filesystem>

class MeasuredApp;

/// A benchmark, the floor that it is held against, and the highest ratio that we accept.
struct SpeedTarget {
  const char* name;
  const char* floor;
  double atMost;
};

inline constexpr SpeedTarget kSpeedTargets[] = {
    {"Frame/Home", "Floor/Layer", 4},
    {"Frame/Browser", "Floor/Layer", 4},
    {"Frame/Painting", "Floor/Layer", 4},
    {"Frame/carnival", "Floor/Layer", 5},
    {"Paint/Undo", "Floor/Dabs", 1.3},
    {"Paint/Save", "Floor/Save", 3},
    {"Start/FirstFrame", "Floor/Start", 4},
    {"Frame/ice_palace", "Floor/Layer", 5},
    {"Frame/cobbleton", "Floor/Layer", 5},
    {"Frame/grindale", "Floor/Layer", 5},
    {"Frame/lorelles_castle", "Floor/Layer", 5},
    {"Frame/kairu_castle", "Floor/Layer", 5},
    {"Frame/bodkin_tower", "Floor/Layer", 5},
    {"Frame/delphy_castle", "Floor/Layer", 5},
    {"Frame/vexors_lair", "Floor/Layer", 5},
    {"Frame/sunmarrow", "Floor/Layer", 5},
    {"Frame/wrennas_castle", "Floor/Layer", 5},
    {"Frame/seravins_castle", "Floor/Layer", 5},
    {"Frame/thornwick", "Floor/Layer", 5},
    {"Frame/lunavale", "Floor/Layer", 5},
    {"Frame/lunavale_kitchen", "Floor/Layer", 5},
    {"Frame/lunavale_music", "Floor/Layer", 5},
};

inline constexpr char kIcePalace[] = "nivra.Pack1.Playsets.ice_palace";
inline constexpr char kKairuCastle[] = "kairu.Pack1.Playsets.kairu_castle";
inline constexpr char kVexorsLair[] = "vexor.Pack1.Playsets.vexors_lair";
inline constexpr char kForest[] = "thornwick.Pack1.Playsets.forest";
inline constexpr char kTown[] = "cobbleton.Pack1.Playsets.cobbleton";
inline constexpr float kTownMiddle = -6;  // where the flight into the small town ends
inline constexpr char kTower[] = "bodkin.Pack1.Playsets.bodkin_tower";
inline constexpr char kDelphyCastle[] = "delphy.Pack1.Playsets.delphy_castle";
inline constexpr float kDelphyCastleMiddle = 1.5f;  // the dining hall, where its flight ends
inline constexpr char kSeravinsCastle[] = "princess_seravin.Pack1.Playsets.seravins_castle";
inline constexpr float kSeravinsCastleMiddle = -12;  // the throne room, where its flight ends

/// `usedProfile` is one that no app has open.
void RegisterBenchmarks(MeasuredApp& app, const std::filesystem::path& usedProfile);

/// Plays "colouring", "rounds" or the folder of a world of `kMeasuredWorlds` in this process, and
/// prints the memory that it took.
void MeasureMemory(std::string_view what, const std::filesystem::path& profile);
