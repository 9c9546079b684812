/*
 * Starts and stops a particle system together with a run along a path: Play sets both going and
 * OnPathEnd ends both.
 */
#include "worlds/kit/path_following_particle.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::NivraIcePalace {

void PathFollowingParticle::Describe(Schema<PathFollowingParticle>& schema) {}

void PathFollowingParticle::OnEnabled() {
  // Enabled again, it keeps its place and its run instead of going back to the start.
  if (prepared) return;
  prepared = true;
  doFollowPath = false;
  particles = pathFollower->GetComponent<ParticleSystem>();
  if (!particles) Log::Error("No particles found in path following particle");
  SetPosition(path->GetPoint(0));
}

void PathFollowingParticle::Play() {
  doFollowPath = true;
  if (particles) particles->Play();
}

void PathFollowingParticle::Play(float seconds) {
  // The duration stays in force for later calls of Play without seconds.
  duration = seconds;
  Play();
}

void PathFollowingParticle::OnPathEnd() {
  if (particles) particles->Stop();
  doFollowPath = false;
}

}  // namespace Vantel::Playset::NivraIcePalace
