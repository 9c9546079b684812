/*
 * Runs a cycle of waits and runs: Appear hides the follower, waits, shows it and sets
 * doFollowPath, and the end of the path calls StartFollowing for the next wait. doFollowPath is
 * false during the whole wait, which lets OnEnabled tell a wait that was cut short from a run that
 * was under way.
 */
#include "worlds/kit/path_following_critter.h"

#include "core/audio/audio_source_asset.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::WrennasCastle {

void PathFollowingCritter::Timing::Describe(Schema<Timing>& schema) {
  schema.Field("minimum", &Timing::minimum);
  schema.Field("maximum", &Timing::maximum);
}

void PathFollowingCritter::Describe(Schema<PathFollowingCritter>& schema) {
  schema.Field("appearanceTime", &PathFollowingCritter::appearanceTime);
  schema.Field("canMakeSound", &PathFollowingCritter::canMakeSound);
}

void PathFollowingCritter::OnCreated() { audioAsset = GetComponent<Audio::AudioSourceAsset>(); }

void PathFollowingCritter::OnEnabled() {
  if (!path || !pathFollower || Object()->IsInside(*pathFollower->Object())) {
    doFollowPath = false;
    Log::Error("The critter {} needs a path and a follower inside it", Object()->Path());
    return;
  }
  const bool first = !std::exchange(placed, true);
  // Only the first enabling moves it to the start; one that comes back in the middle of a run goes
  // on from where it was.
  if (first) SetPosition(path->GetPoint(0));
  // A wait that a deactivation cut short starts again.
  if (first || (!doFollowPath && !appearing.IsRunning())) StartFollowing();
}

void PathFollowingCritter::StartFollowing() {
  // Two waits side by side would each play the sound and start a run.
  appearing.Stop();
  appearing = StartTask(Appear());
}

Task PathFollowingCritter::Appear() {
  doFollowPath = false;
  pathFollower->Object()->SetActive(false);
  co_await Seconds(Random().Range(appearanceTime.minimum, appearanceTime.maximum));
  if (canMakeSound && audioAsset) audioAsset->Play(SFXAppearanceId);
  pathFollower->Object()->SetActive(true);
  doFollowPath = true;
}

}  // namespace Vantel::Playset::WrennasCastle
