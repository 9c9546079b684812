/*
 * Drives a water pistol from drag callbacks and a frame update that share a state and a list of
 * drops. A touch leads from Idle to Starting, and a later drag update to Active, in which drops
 * are launched. Letting go leads to Stopping, and the last drop's end back to Idle. Each frame
 * moves the pistol, then the drops, then looks for a hit, and only then draws, so the line already
 * ends where the water struck.
 */
#include "worlds/carnival/water/water_pistol.h"

#include "core/utils/utils.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kMinProjectileGap = 0.4f;
constexpr float kMaxAliveTime = 2;
const PropertyId kTileOffsetId = "_TileOffset";

}  // namespace

void GushwellWaterPistol::Describe(Schema<GushwellWaterPistol>& schema) {
  schema.Field("dragPivot", &GushwellWaterPistol::dragPivot);
  schema.Field("dragAreaCentre", &GushwellWaterPistol::dragAreaCentre);
  schema.Field("dragAreaExtents", &GushwellWaterPistol::dragAreaExtents);
  schema.Field("speedVariation", &GushwellWaterPistol::speedVariation);
  schema.Field("waterSpeed", &GushwellWaterPistol::waterSpeed);
  schema.Field("gravityModifier", &GushwellWaterPistol::gravityModifier);
  schema.Field("hitParticleSystems", &GushwellWaterPistol::hitParticleSystems);
  schema.Field("sprayRate", &GushwellWaterPistol::sprayRate);
  schema.Field("nozzleParticles", &GushwellWaterPistol::nozzleParticles);
  schema.Field("trackSpeed", &GushwellWaterPistol::trackSpeed);
}

void GushwellWaterPistol::OnAwake() {
  PlaneTouchDrag::OnAwake();
  // The pose at awakening is the one that EndDrag sends the pistol back to.
  targetPosition = idlePosition = GetTransform()->Position();
  targetRotation = idleRotation = GetTransform()->Rotation();
  waterAudioLoop = GetComponent<AudioSource>();
  streamRenderer = GetComponent<LineRenderer>();
  streamRenderer->points.clear();
}

void GushwellWaterPistol::StartDrag(const Vec3& initialTouchPosition) {
  DismissHint();
  targetPosition = initialTouchPosition;
  // A touch while old water still flies leaves the state at Stopping; UpdateDrag makes it Active
  // once the drops are gone.
  if (state == State::Idle) state = State::Starting;
}

void GushwellWaterPistol::UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition,
                                     const Vec3& currentWorldPosition) {
  const Vec3 reach(dragAreaExtents, 0);
  // The reach has no depth, so the target keeps the z of the area's centre, however far the finger
  // strays.
  targetPosition = glm::clamp(currentWorldPosition, dragAreaCentre - reach, dragAreaCentre + reach);
  targetRotation = LookRotation(dragPivot - targetPosition);

  // The update that makes the pistol Active launches nothing yet. The switch waits for an empty
  // list, because a line through old and new drops would join two separate streams.
  if (state == State::Active) {
    Squirt(currentWorldPosition - lastWorldPosition);
  } else if (projectiles.Count() == 0) {
    waterAudioLoop->Play();
    nozzleParticles->Play();
    state = State::Active;
  }
}

// Only the nozzle stops at once. Drops in flight carry on, and the sound loops until Update finds
// none left.
void GushwellWaterPistol::EndDrag() {
  nozzleParticles->Stop();
  targetPosition = idlePosition;
  targetRotation = idleRotation;
  state = State::Stopping;
}

void GushwellWaterPistol::Update() {
  Glide();
  if (state == State::Stopping && projectiles.Count() == 0) {
    waterAudioLoop->Stop();
    state = State::Idle;
  }
  MoveProjectiles();
  const auto hit = ScanStream();
  DrawStream(hit);
  if (hit) Splash(*hit);
}

Vec3 GushwellWaterPistol::NozzlePoint() const { return nozzleParticles->GetTransform()->Position(); }

void GushwellWaterPistol::Squirt(const Vec3& fingerMovement) {
  const Vec3 nozzle = NozzlePoint();
  if (projectiles.Count() == kMaxProjectiles) return;
  if (projectiles.Count() > 0 && glm::distance(projectiles.Last().position, nozzle) <= kMinProjectileGap) return;

  // The spread is sideways only, in the pistol's own space. The finger's movement is added after
  // the rotation because it is in world space already.
  const Vec3 launch(speedVariation * Vec2(Utils::RandomVector()), waterSpeed);
  projectiles.PushFront({nozzle, GetTransform()->Rotation() * launch + fingerMovement});
}

void GushwellWaterPistol::Glide() {
  Transform& pose = *GetTransform();
  float share = trackSpeed * Time::Delta();
  if (state == State::Idle || state == State::Stopping) {
    // Far from home the division makes the speed steady: at distance 4 a share of 0.2 becomes
    // 0.05, a step of 0.2. Within distance 1 the share stays 0.2, so the steps shrink and the
    // pistol eases in.
    share /= std::max(glm::distance(pose.Position(), idlePosition), 1.0f);
  }
  pose.SetPosition(Lerp(pose.Position(), targetPosition, share));
  pose.SetRotation(Lerp(pose.Rotation(), targetRotation, share));
}

void GushwellWaterPistol::MoveProjectiles() {
  for (int index = 0; index < projectiles.Count(); ++index) {
    WaterProjectile& drop = projectiles[index];
    drop.aliveTime += Time::Delta();
    drop.position += drop.velocity * Time::Delta();
    drop.velocity.y -= gravityModifier * Time::Delta();
  }
  // One drop makes no line.
  if (projectiles.Count() == 1 && state != State::Active) projectiles.Clear();
}

std::optional<RaycastHit> GushwellWaterPistol::ScanStream() {
  // The newest drops come first, so segments are tested from the nozzle outwards and the nearest
  // obstacle wins.
  for (int index = 0; index < projectiles.Count(); ++index) {
    if (projectiles[index].aliveTime > kMaxAliveTime) projectiles.PopFrom(index);
    // The first drop has no newer neighbour to form a segment with.
    if (index == 0) continue;
    if (const auto hit = Physics::Linecast(projectiles[index - 1].position, projectiles[index].position)) {
      onHit.Trigger(hit->collider);
      projectiles.PopFrom(index - 1);
      return hit;
    }
  }
  return std::nullopt;
}

void GushwellWaterPistol::DrawStream(const std::optional<RaycastHit>& hit) {
  std::vector<Vec3>& points = streamRenderer->points;
  points.clear();
  // The line is tied to the nozzle only while spraying. After release it starts at the newest
  // drop, so the tail flies off by itself.
  if (state == State::Active) {
    streamOffset += waterSpeed * Time::Delta();
    streamRenderer->OwnMaterial()->SetFloat(kTileOffsetId, streamOffset);
    points.push_back(NozzlePoint());
  }
  for (int index = 0; index < projectiles.Count(); ++index) points.push_back(projectiles[index].position);
  // The hit point comes after the drops because the points run from the nozzle outwards.
  if (hit) points.push_back(hit->point);
}

void GushwellWaterPistol::Splash(const RaycastHit& hit) {
  for (const auto& splash : hitParticleSystems) {
    splash->GetTransform()->SetPosition(hit.point);
    splash->GetTransform()->SetRotation(LookRotation(hit.normal));
    // At 20 a second, a frame of 0.02 seconds gives 0.4, which truncates to 0. The minimum of 1
    // keeps the splash visible at high frame rates.
    splash->Emit(std::max(static_cast<int>(sprayRate * Time::Delta()), 1));
  }
}

}  // namespace Vantel::Playset::BrambelCarnival
