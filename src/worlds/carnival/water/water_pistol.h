#pragma once

#include "core/utils/non_alloc_collection.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "worlds/kit/plane_touch_drag.h"

namespace Vantel::Playset::BrambelCarnival {

/// A pistol that glides after the finger and sprays. Its stream is a line through drops that fly under gravity, and
/// ends in a splash at the first thing that it meets. Its object has the line and the looping sound.
class GushwellWaterPistol final : public PlaneTouchDrag {
 public:
  static void Describe(Schema<GushwellWaterPistol>& schema);

  void OnAwake() override;
  /// At most once a frame.
  IEventRegister<Ref<Collider>>& OnHit() { return onHit; }

 private:
  enum class State { Idle, Starting, Active, Stopping };

  struct WaterProjectile {
    Vec3 position, velocity;
    float aliveTime = 0;
  };

  static constexpr int kMaxProjectiles = 64;

  Plane TouchPlane() const override { return {-kForward, std::abs(dragAreaCentre.z)}; }
  void StartDrag(const Vec3& initialTouchPosition) override;
  void UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition, const Vec3& currentWorldPosition) override;
  void EndDrag() override;
  void Update() override;

  Vec3 NozzlePoint() const;
  void Squirt(const Vec3& fingerMovement);
  void Glide();
  void MoveProjectiles();
  /// Removes the drops that are too old, and those beyond the hit.
  std::optional<RaycastHit> ScanStream();
  void DrawStream(const std::optional<RaycastHit>& hit);
  void Splash(const RaycastHit& hit);

  // In the world: the point that it aims at, and the rectangle that it moves in.
  Vec3 dragPivot, dragAreaCentre;
  Vec2 dragAreaExtents;
  float speedVariation = 0.5f;
  float waterSpeed = 16;
  float gravityModifier = 9.81f;
  std::vector<Ref<ParticleSystem>> hitParticleSystems;
  float sprayRate = 20;                 // particles a second, of each splash
  Ref<ParticleSystem> nozzleParticles;  // a child, which marks the nozzle
  float trackSpeed = 10;

  State state = State::Idle;
  Ref<LineRenderer> streamRenderer;
  Ref<AudioSource> waterAudioLoop;
  float streamOffset = 0;
  Vec3 idlePosition, targetPosition;
  Quat idleRotation, targetRotation;
  NonAllocCollection<WaterProjectile> projectiles{kMaxProjectiles};  // the newest first
  EventSlot<Ref<Collider>> onHit;
};

}  // namespace Vantel::Playset::BrambelCarnival
