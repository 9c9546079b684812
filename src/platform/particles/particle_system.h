#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/renderer.h"
#include "platform/particles/emission.h"
#include "platform/scene/layers.h"

inline namespace Engine {

class Sprite;

/// Hears what the particles of a system on its own object ran into: once a frame for each object, after they moved.
class IParticleCollisionListener {
 public:
  virtual void OnParticleCollision(const Ref<SceneObject>& other) = 0;

 protected:
  ~IParticleCollisionListener() = default;
};

/// Whether a call also reaches the active particle systems on the object's descendants.
enum class WithChildren { No, Yes };

/// Small pictures that are born, fly and fade, drawn as one batch. They move in the late update, on game time, and take
/// the scale of their object. A change to a field counts from the next frame. Deactivating the object clears them.
class ParticleSystem final : public Renderer {
 public:
  struct Burst {
    static void Describe(Schema<Burst>& schema);

    float time = 0;  // into each round
    int count = 0;
  };
  enum class Facing {
    Camera,
    Motion,  // the camera too, with its top the way it flies
    Up,      // lying flat, as a ripple does
  };
  struct Particle {
    Vec3 position, velocity;  // in the world, or in the object's space when `worldSpace` is off
    Color color;
    float age = 0, lifetime = 0, size = 0, rotation = 0, spin = 0;
    float chance = 0;  // 0..1: chooses its sprite, and its phase of swaying and tumbling
  };

  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts from the beginning, the start delay first, unless it is already looping. Particles that are out live on.
  /// Nothing happens on an inactive object.
  void Play(WithChildren children = WithChildren::Yes);
  /// Ends the emission; particles that are out live on.
  void Stop(WithChildren children = WithChildren::Yes);
  /// Removes the particles that are out.
  void Clear(WithChildren children = WithChildren::Yes);
  /// At once, whether it is playing or not.
  void Emit(int count);
  /// Puts it where a play from the start would be after `seconds` (at most a minute) of game time, and holds it there
  /// until the next `Play` or `Stop`. The same `seconds` give the same particles: from its `seed`, or else from one
  /// that it draws at the first call after a play and keeps for the calls that follow, so that stepping the time back
  /// runs one burst backwards. Nothing happens on an inactive object.
  void Simulate(float seconds, WithChildren children = WithChildren::Yes);
  bool IsHeld() const { return held; }

  /// From `Play` until `Stop`, or until the last particle of a system that does not loop is gone.
  bool IsPlaying() const { return playing; }
  /// It will emit, or has particles out.
  bool IsAlive(WithChildren children = WithChildren::Yes) const;
  int LiveCount() const { return static_cast<int>(particles.size()); }
  /// Oldest first.
  const std::vector<Particle>& Particles() const { return particles; }
  Bounds WorldBounds() const override;

  // Emission. Times are seconds.
  bool autoPlay = true;  // whenever it is enabled
  bool loop = true;
  bool prewarm = false;  // a loop starts as if it had long been running
  float duration = 1;    // of one round
  float startDelay = 0;
  float rate = 0;  // particles a second
  int burst = 0;   // particles at the start of each round
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  std::optional<int> seed;  // with one, every play is the same
  EmissionShape shape;
  bool worldSpace = true;  // particles stay behind when the object moves

  // At birth.
  RandomRange lifetime = 1, speed = 1, size = 0.2f, rotation;
  RandomRange spin;  // degrees a second
  StartColor startColor;

  // Over a life, which the curves see as 0..1.
  float gravity = 0;  // units a second squared, downwards in the world
  float drag = 0;     // the speed falls by the factor e in 1 / drag seconds
  Curve sizeOverLife = Curve::Constant(1);
  Curve spinOverLife = Curve::Constant(1);
  Gradient colorOverLife;

  // Look. Without sprites a particle is a disc, unless its material makes it something else.
  Shared<Sprite> sprite;
  std::vector<Shared<Sprite>> sprites;  // to choose from; those of one file share a batch
  Facing facing = Facing::Camera;
  float stretch = 1;  // its height is multiplied by this
  float tumble = 0;   // turns a second about its own width, as confetti flutters
  float sway = 0;     // units from side to side, as a leaf falls

  // A particle that runs into the outside of a collider on these layers, triggers too, ends there, and the collider's
  // object is told to the system's `IParticleCollisionListener`s. Only while it plays on its own: not in a prewarm
  // nor in `Simulate`.
  bool collides = false;
  LayerMask collidesWith = LayerMask::All();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;

  const Material& DefaultMaterial() const override;
  bool HasAnythingToDraw() const override { return !particles.empty(); }
  void DrawBlended(Painter& painter, const CameraView& view) override;

  std::vector<Ref<ParticleSystem>> Family(WithChildren children) const;
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  void Begin();
  void Advance(float seconds, std::vector<Ref<SceneObject>>* hits = nullptr);
  void Collide(Particle& particle, const Vec3& from, std::vector<Ref<SceneObject>>& hits) const;
  void EmitOver(float from, float to, const Vec3& moved);
  void Spawn(float age, const Vec3& offset);
  void Move(Particle& particle, float seconds) const;
  Mat4 ToWorld() const;

  std::vector<Particle> particles;
  void Pull();
  void SimulateAlone(float seconds);

  std::optional<RandomSource> random;
  std::optional<std::uint64_t> heldSeed;  // of the last `Simulate` without a seed
  Vec3 lastPosition;
  Vec3 pull;        // gravity, in the particles' space
  float clock = 0;  // into the round; negative during the start delay
  float owed = 0;   // the fraction of a particle that the rate has run up
  bool playing = false;
  bool emitting = false;
  bool underWay = false;  // it has had a frame since it was started
  bool toldBeforeEnabled = false;
  bool held = false;
};

}  // namespace Engine
