/*
 * Drives particles through birth, flight and death on a clock that counts the seconds into each
 * round. LateUpdate, on game time, and SimulateAlone, in fixed steps, both set the gravity with
 * Pull and then call Advance. Advance moves the living, drops the dead and hands each stretch of
 * emitting time to EmitOver, which creates particles through Spawn. Newcomers must come after the
 * others have moved, since Spawn ages them itself.
 */
#include "platform/particles/particle_system.h"

#include "platform/base/time.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

// A round of no length would use up no time, and the loop in Advance would not end.
constexpr float kShortestRound = 0.01f;
constexpr float kPrewarmStep = 0.05f;
constexpr float kSimulationStep = 1 / 60.0f;
constexpr float kLongestSimulation = 60;

}  // namespace

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
  schema.Field("time", &Burst::time);
  schema.Field("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("autoPlay", &ParticleSystem::autoPlay);
  schema.Field("loop", &ParticleSystem::loop);
  schema.Field("prewarm", &ParticleSystem::prewarm);
  schema.Field("duration", &ParticleSystem::duration);
  schema.Field("startDelay", &ParticleSystem::startDelay);
  schema.Field("rate", &ParticleSystem::rate);
  schema.Field("burst", &ParticleSystem::burst);
  schema.Field("bursts", &ParticleSystem::bursts);
  schema.Field("maxParticles", &ParticleSystem::maxParticles);
  schema.Field("seed", &ParticleSystem::seed);
  schema.Field("shape", &ParticleSystem::shape);
  schema.Field("worldSpace", &ParticleSystem::worldSpace);
  schema.Field("lifetime", &ParticleSystem::lifetime);
  schema.Field("speed", &ParticleSystem::speed);
  schema.Field("size", &ParticleSystem::size);
  schema.Field("rotation", &ParticleSystem::rotation);
  schema.Field("spin", &ParticleSystem::spin);
  schema.Field("startColor", &ParticleSystem::startColor);
  schema.Field("gravity", &ParticleSystem::gravity);
  schema.Field("drag", &ParticleSystem::drag);
  schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
  schema.Field("spinOverLife", &ParticleSystem::spinOverLife);
  schema.Field("colorOverLife", &ParticleSystem::colorOverLife);
  schema.Field("sprite", &ParticleSystem::sprite);
  schema.Field("sprites", &ParticleSystem::sprites);
  schema.Field("facing", &ParticleSystem::facing);
  schema.Field("stretch", &ParticleSystem::stretch);
  schema.Field("tumble", &ParticleSystem::tumble);
  schema.Field("sway", &ParticleSystem::sway);
  schema.Field("collides", &ParticleSystem::collides);
  schema.Field("collidesWith", &ParticleSystem::collidesWith);
  // The wrappers are needed because a pointer to Play or Stop would not carry its default
  // argument.
  schema.Method("Play", &ParticleSystem::PlayAll);
  schema.Method("Stop", &ParticleSystem::StopAll);
  schema.Method("Emit", &ParticleSystem::Emit);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(WithChildren children) const {
  if (children == WithChildren::No) return {const_cast<ParticleSystem*>(this)};
  return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(WithChildren children) {
  if (!Owner().IsActiveInHierarchy()) return;
  for (const Ref<ParticleSystem>& system : Family(children)) {
    // Marks a system whose own enabling is still to come, so that OnEnabled does not start it
    // again.
    system->toldBeforeEnabled = !system->IsActiveAndEnabled();
    system->held = false;
    system->heldSeed.reset();
    // A loop that is emitting keeps its clock, even one that Simulate held; a system without loop
    // starts over.
    if (!system->emitting || !system->loop) system->Begin();
  }
}

void ParticleSystem::Stop(WithChildren children) {
  for (const Ref<ParticleSystem>& system : Family(children)) {
    // On an inactive object no mark is left, so a later activation still plays on its own.
    system->toldBeforeEnabled = Owner().IsActiveInHierarchy() && !system->IsActiveAndEnabled();
    system->playing = system->emitting = system->held = false;
    system->heldSeed.reset();
  }
}

void ParticleSystem::Clear(WithChildren children) {
  for (const Ref<ParticleSystem>& system : Family(children)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
  if (!Owner().IsActiveInHierarchy()) return;
  for (count = std::min(count, maxParticles); count > 0; --count) Spawn(0, {});
}

void ParticleSystem::Simulate(float seconds, WithChildren children) {
  if (!Owner().IsActiveInHierarchy()) return;
  for (const Ref<ParticleSystem>& system : Family(children)) system->SimulateAlone(seconds);
}

void ParticleSystem::SimulateAlone(float seconds) {
  // Drawn once and kept until Play or Stop clears it, so that repeated calls show the same
  // particles.
  if (!seed && !heldSeed) heldSeed = Random().Bits();
  particles.clear();
  Begin();
  // Begin empties the random source, so the seeding has to follow it.
  random.emplace(seed ? static_cast<std::uint64_t>(*seed) : *heldSeed);
  // The first flag keeps LateUpdate out; the second stops a loop that Play releases from
  // prewarming on top of this.
  held = underWay = true;
  lastPosition = GetTransform()->Position();
  Pull();
  // For example, 0.04 seconds run as two steps of 1/60 and a rest of about 0.0067.
  for (float left = std::min(seconds, kLongestSimulation); left > 0; left -= kSimulationStep) {
    Advance(std::min(left, kSimulationStep));
  }
}

bool ParticleSystem::IsAlive(WithChildren children) const {
  return std::ranges::any_of(Family(children),
                             [](const auto& system) { return system->emitting || system->LiveCount() > 0; });
}

// The mark is used up even when autoPlay is off, so it cannot hold back a later enabling.
void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  // A parent's hook runs first, and what it asked for holds.
  if (!std::exchange(toldBeforeEnabled, false) && autoPlay) Begin();
}

void ParticleSystem::OnDisabled() {
  playing = emitting = held = false;
  particles.clear();
  Renderer::OnDisabled();
}

void ParticleSystem::Begin() {
  random.reset();
  playing = emitting = true;
  underWay = false;
  clock = -startDelay;
  owed = 0;
}

void ParticleSystem::LateUpdate() {
  // A stopped system still gets past this while it has particles out, so they can finish their
  // lives.
  if (held || Time::Delta() <= 0 || (!playing && particles.empty())) return;
  Pull();

  // The object is often put in its place after the call that starts it.
  if (emitting && !std::exchange(underWay, true)) {
    lastPosition = GetTransform()->Position();
    // The longest life is enough to fill a loop: 2 seconds take about 40 steps. A start delay uses
    // up part of that time.
    for (float left = prewarm && loop ? lifetime.most : 0; left > 0; left -= kPrewarmStep) Advance(kPrewarmStep);
  }
  if (!collides) return Advance(Time::Delta());

  std::vector<Ref<SceneObject>> hits;
  Advance(Time::Delta(), &hits);
  if (hits.empty()) return;
  const std::vector<Ref<IParticleCollisionListener>> listeners = Owner().GetComponents<IParticleCollisionListener>();
  for (const Ref<SceneObject>& hit : hits) {
    for (const Ref<IParticleCollisionListener>& listener : listeners) {
      if (listener && hit) listener->OnParticleCollision(hit);
    }
  }
}

void ParticleSystem::Pull() {
  pull = -kUp * gravity;
  // Particles in the object's space need gravity turned back by its rotation, or they would fall
  // askew once it tilts.
  if (!worldSpace) pull = glm::conjugate(GetTransform()->Rotation()) * pull;
}

void ParticleSystem::Advance(float seconds, std::vector<Ref<SceneObject>>* hits) {
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    Move(particle, seconds);
    if (hits) Collide(particle, from, *hits);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Taken even when nothing is emitted, so that a later start does not count old travel.
  const Vec3 moved = GetTransform()->Position() - std::exchange(lastPosition, GetTransform()->Position());
  const float round = std::max(duration, kShortestRound);
  // Splits the time where a round ends. With a duration of 1, a clock at 0.9 and 0.3 seconds to
  // go, it emits over 0.9 to 1 and then, if it loops, over 0 to 0.2.
  for (float left = seconds; emitting && left > 0;) {
    const float end = std::min(clock + left, round);
    left = end < round ? 0 : left - (round - clock);
    // Nothing comes out during the start delay. The test also lets a stretch begin at 0 just once
    // a round, which EmitOver relies on for its burst.
    if (end > 0) EmitOver(std::max(clock, 0.0f), end, worldSpace ? moved : Vec3());
    clock = end < round ? end : 0;
    emitting = loop || end < round;
  }
  if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::EmitOver(float from, float to, const Vec3& moved) {
  if (from == 0) Emit(burst);
  for (const Burst& later : bursts) {
    // The end is left out so that a burst on the border of two frames goes off once. A time at or
    // past the round's length does not go off.
    if (later.time >= from && later.time < to) Emit(later.count);
  }

  // A stream is spread over the frame and over the way that its object went, so that it does not come in clumps.
  owed += std::max(rate, 0.0f) * std::max(to - from, 0.0f);
  // The fraction is carried over: a rate of 30 at 60 frames a second owes 0.5 a frame and gives
  // one particle every second frame.
  const int count = static_cast<int>(owed);
  owed -= count;
  // Counts down so that the oldest is added first. Four particles are born 0.75, 0.5, 0.25 and 0
  // of the way back in time and travel.
  for (int index = std::min(count, maxParticles) - 1; index >= 0; --index) {
    const float earlier = static_cast<float>(index) / count;
    Spawn((to - from) * earlier, -moved * earlier);
  }
}

void ParticleSystem::Spawn(float age, const Vec3& offset) {
  if (LiveCount() >= maxParticles) return;
  // Made when first needed, so Emit also works on a system that was not started.
  if (!random) random.emplace(seed ? *seed : Random().Bits());

  // The picks from here on draw on one source in a fixed order; changing that order changes what a
  // given seed looks like.
  const Ray start = shape.Pick(*random);
  const Mat4 placement = worldSpace ? GetTransform()->LocalToWorld() : Mat4();
  Particle& particle = particles.emplace_back(Particle{
      .position = Vec3(placement * Vec4(start.origin, 1)) + offset,
      .velocity = placement * Vec4(start.direction * speed.Pick(*random), 0),
      .color = startColor.Pick(*random),
      .lifetime = lifetime.Pick(*random),
      .size = size.Pick(*random) * glm::length(placement[1]),
      .rotation = rotation.Pick(*random),
      .spin = spin.Pick(*random),
      .chance = random->Value(),
  });
  Move(particle, age);
}

void ParticleSystem::Collide(Particle& particle, const Vec3& from, std::vector<Ref<SceneObject>>& hits) const {
  const Mat4 toWorld = ToWorld();
  // Testing the whole way flown, not just the new place, keeps a fast particle from skipping a
  // thin collider.
  const std::optional<RaycastHit> hit =
      Physics::Linecast(Vec3(toWorld * Vec4(from, 1)), Vec3(toWorld * Vec4(particle.position, 1)), collidesWith);
  if (!hit) return;
  // Ending its life here leaves the removal to Advance, which is still looping over the particles.
  particle.age = particle.lifetime;
  if (std::ranges::find(hits, hit->object) == hits.end()) hits.push_back(hit->object);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  // The exponential makes drag independent of the step: two half seconds slow a particle as much
  // as one whole second.
  particle.velocity = (particle.velocity + pull * seconds) * std::exp(-drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * spinOverLife.Evaluate(Progress(particle.age, particle.lifetime)) * seconds;
}

}  // namespace Engine
