#pragma once

#include "platform/base/task.h"
#include "playset/paths/way_path.h"

inline namespace Engine {
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}  // namespace Vantel::Audio

namespace Vantel::Playset::WrennasCastle {

/// A small animal that hides for a while, shows up with a sound, runs its path, and hides again at an end of it, for as
/// long as it lives. Its follower must be a descendant, since hiding the critter itself would end its waiting.
class PathFollowingCritter final : public Paths::PathFollowerController {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static constexpr const char* SFXAppearanceId = "appearance";

  struct Timing {
    static void Describe(Schema<Timing>& schema);

    float minimum = 0, maximum = 0;  // seconds
  };

  static void Describe(Schema<PathFollowingCritter>& schema);

  /// Hides it, and shows it again after a wait within `appearanceTime`.
  void StartFollowing();
  bool IsFollowing() const { return doFollowPath; }

  /// Read at each appearance; a host may switch it at any time.
  bool canMakeSound = true;
  Timing appearanceTime;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnPathEnd() override { StartFollowing(); }
  Task Appear();

  Ref<Audio::AudioSourceAsset> audioAsset;
  TaskHandle appearing;
  bool placed = false;
};

}  // namespace Vantel::Playset::WrennasCastle
