/*
 * Looks up the particle system once at start; without one, the object stays.
 */
#include "core/audio/ps_one_shot.h"

#include "platform/particles/particle_system.h"

void PSOneShot::Start() { ps = GetComponent<ParticleSystem>(); }

void PSOneShot::Update() {
  if (ps && !ps->IsAlive()) Destroy(Object());
}
