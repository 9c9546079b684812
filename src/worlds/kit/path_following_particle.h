#pragma once

#include "platform/particles/particle_system.h"
#include "playset/paths/way_path.h"

namespace Vantel::Playset::NivraIcePalace {

/// A particle system carried along a path: it waits at the path's start, runs it once for each `Play` and waits again
/// at its end. One without particles on its follower still runs its path, showing nothing.
class PathFollowingParticle final : public Paths::PathFollowerController {
 public:
  static void Describe(Schema<PathFollowingParticle>& schema);

  /// Goes on from where it stands: with `Once` a second run ends at once, with `Loop` it runs from the start again.
  void Play();
  /// The same, with `seconds` for one run along the path.
  void Play(float seconds);
  bool IsFollowing() const { return doFollowPath; }
  const Ref<ParticleSystem>& Particles() const { return particles; }

 private:
  void OnEnabled() override;
  void OnPathEnd() override;

  Ref<ParticleSystem> particles;  // on the follower; may be missing
  bool prepared = false;
};

}  // namespace Vantel::Playset::NivraIcePalace
