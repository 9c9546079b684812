/*
 * Keeps a sticker's base pose apart from what a slot, breathing and wobble add, and combines them
 * in UpdateTransform. Setters only store values and mark position or rotation as dirty; the
 * transform itself changes at the next UpdateTransform, so code that reads the place back must
 * call that first. Each Update advances the slide, the breathing and the wobble before it writes
 * the result. A slide ends with a ground check, a step in front of overlapping stickers and a
 * save, in that order.
 */
#include "playset/stickers/sticker_transform_controller.h"

#include "core/audio/audio_service_interface.h"
#include "platform/graphics/camera.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {
namespace {

namespace Masks = LayerMaskIds::LayerMask;
using LayerMaskIds::LayerMaskID::PLACEMENT_MESH;

constexpr LayerMask kObstacles = Masks::COLLIDES_WITH_STICKER | Masks::COLLIDES_WITH_STICKER_BUT_NOT_TOUCH;
constexpr float kRayLength = 100;
constexpr float kHighestAboveGround = 0.05f;
constexpr float kDropSpeed = 12;
// Between stickers that overlap: more than the lift that brings an outline through the face of its own solid.
constexpr float kDepthGap = 0.1f;

/// How far an effect moves the edges of a small and of a large sticker, in world units.
struct Amplitude {
  /// The share of its size by which a sticker is scaled.
  Vec3 For(Vec2 size) const {
    // Dividing by the size turns a distance into a share. A big wobble on a sticker 1.5 wide lies
    // halfway between the two sizes: 0.085 / 1.5 gives about 0.057. Sizes outside 0.5 to 2.5 are
    // extrapolated, and the floor of 0.01 keeps the division from hitting zero.
    constexpr float kMinSize = 0.5f, kMaxSize = 2.5f;
    size = glm::max(size, 0.01f);
    return {glm::mix(small, large, (size - kMinSize) / (kMaxSize - kMinSize)) / size, 0};
  }
  Vec2 small, large;
};

// Both signs are positive, so width and height swell together. The wobbles below have opposite
// signs, so the sticker gets wider as it gets lower.
const Amplitude kBreath{{0.007f, 0.0005f}, {0.01f, 0.007f}};
const Amplitude kBigWobble{{0.07f, -0.07f}, {0.1f, -0.1f}};
const Amplitude kSmallWobble{{0.0125f, -0.0125f}, {0.025f, -0.025f}};

/// Straight down, and then round a narrow cone.
std::vector<Vec3> DropDirections() {
  // A slanted ray moves 0.25 sideways for each unit down, so from 2 above level ground it lands
  // 0.5 to the side. There the straight one is the shortest and wins.
  constexpr int kSlanted = 20;
  constexpr float kSpread = 0.25f;
  std::vector<Vec3> directions{-kUp};
  for (int step = 0; step < kSlanted; ++step) {
    const float angle = 2 * kPi * step / kSlanted;
    directions.push_back(Normalized(Vec3(-kSpread * std::sin(angle), -1, -kSpread * std::cos(angle))));
  }
  return directions;
}

}  // namespace

// baseScale is taken without its sign, as mirroring is applied again when a parent is removed. The
// random speed, about two seconds a breath, keeps stickers from breathing in step.
// lastValidGroundPosition starts at the present place, but isLastValidPositionDirty stays true
// until a ground check succeeds or ForceValidLastPosition is called.
StickerTransformController::StickerTransformController(StickerController& sticker)
    : halfHeight(sticker.GetHeight() / 2),
      sticker(sticker),
      transform(*sticker.GetTransform()),
      rendererTransform(*sticker.RendererObject()->GetTransform()),
      basePosition(transform.Position()),
      baseRotation(transform.Euler()),
      baseScale(glm::abs(transform.WorldScale())),
      rendererScale(rendererTransform.LocalScale()),
      breatheSpeed(Random().Range(0.45f, 0.55f)),
      lastValidGroundPosition(basePosition) {
  const Vec2 size(sticker.GetWidth(), sticker.GetHeight());
  breatheMagnitude = kBreath.For(size);
  bigWobbleMagnitude = kBigWobble.For(size);
  smallWobbleMagnitude = kSmallWobble.For(size);
}

void StickerTransformController::Update() {
  UpdateLerping();
  UpdateBreathing();
  UpdateWobble();
  UpdateTransform();
}

void StickerTransformController::UpdateTransform() {
  Vec3 scale = rendererScale * breatheScale * wobbleScale * interactableScale;
  const Vec3 inherited = glm::abs(transform.WorldScale());
  // Cancels the scale that comes from the parent: with a base of 1 under a world scale of 2, the
  // renderer gets a factor of 0.5. A zero scale is left out, as it would be a divisor.
  if (parent && inherited.x > 0 && inherited.y > 0) scale *= Vec3(Vec2(baseScale) / Vec2(inherited), 1);
  rendererTransform.SetLocalScale({Vec2(scale), 1});

  if (std::exchange(positionIsDirty, false)) {
    // basePosition keeps the wanted place even when MoveClearOfObstacles leaves the transform
    // somewhere else.
    transform.SetPosition(basePosition + interactableOffset);
    if (!IsUsingExactPositioning) MoveClearOfObstacles(basePosition + interactableOffset);
  }
  if (std::exchange(rotationIsDirty, false)) transform.SetEuler(baseRotation + interactableRotation);
}

void StickerTransformController::SetPosition(const Vec3& position) {
  basePosition = position;
  positionIsDirty = true;
}

void StickerTransformController::SetInteractableOffset(const Vec3& offset) {
  interactableOffset = offset;
  positionIsDirty = true;
}

void StickerTransformController::SetInteractableRotation(const Vec3& degrees) {
  interactableRotation = degrees;
  rotationIsDirty = true;
}

void StickerTransformController::Wobble() { wobble = {.magnitude = bigWobbleMagnitude, .speed = 2.5f, .cycles = 3}; }

void StickerTransformController::WobbleSubtle() {
  wobble = {.magnitude = smallWobbleMagnitude, .speed = 3.5f, .cycles = 2};
}

// With a parent, UpdateTransform evens out the scale. Without one that correction stops, so the
// own scale and mirroring are put back here.
void StickerTransformController::SetScaleCorrectParent(const Ref<Transform>& newParent) {
  parent = newParent;
  sticker.Object()->SetParent(parent ? parent->Object() : nullptr);
  if (parent) return;
  // The old parent may have been scaled, mirrored or tilted meanwhile.
  transform.SetLocalScale(baseScale * Vec3(sticker.FlipController().IsMirrored() ? -1 : 1, 1, 1));
  rotationIsDirty = true;
}

void StickerTransformController::RemoveScaleCorrectParent() {
  // Without a parent there is no sound and no reset, so a repeated call does nothing.
  if (!parent) return;
  PlaySystemSFX(SystemSFX::Sticker_Prop_Remove);
  SetScaleCorrectParent(nullptr);
}

void StickerTransformController::CheckAndSetLastValidGroundPosition(int placementLayerID) {
  const Vec3 position = transform.Position();
  // The ray starts half a height up, so that ground level with the position is still hit. Whatever
  // it meets first decides: an object of another layer on top of the ground makes the place
  // invalid. With ground at 1.0, a position at 1.03 passes and one at 1.2 does not. A failed check
  // keeps the last valid place.
  const auto hit = Physics::Raycast({position + kUp * halfHeight, -kUp}, kRayLength,
                                    Masks::COLLIDES_WITH_STICKER | Masks::PLACEMENT_MESH);
  currentGroundPositionIsValid =
      hit && hit->object->Layer() == placementLayerID && position.y - hit->point.y < kHighestAboveGround;
  if (!currentGroundPositionIsValid) return;
  lastValidGroundPosition = hit->point;
  isLastValidPositionDirty = false;
}

void StickerTransformController::DropToNearestValidPosition() {
  const Vec3 position = transform.Position();
  std::optional<Vec3> nearest;
  for (const Vec3& direction : DropDirections()) {
    const auto hit = Physics::Raycast({position, direction}, kRayLength, kObstacles | Masks::PLACEMENT_MESH);
    // An obstacle that is hit before the ground rules out this direction.
    if (!hit || hit->object->Layer() != PLACEMENT_MESH) continue;
    if (!nearest || glm::distance(hit->point, position) < glm::distance(*nearest, position)) nearest = hit->point;
  }
  // Without a hit and without a place where it ever stood, there is nowhere to slide to.
  if (!nearest && isLastValidPositionDirty) return sticker.ThrowAway();
  LerpToPosition(nearest.value_or(lastValidGroundPosition), kDropSpeed);
}

void StickerTransformController::LerpToPosition(const Vec3& newPos, float speed) {
  const Vec3 from = transform.Position();
  // A distance of 6 at a speed of 12 takes half a second. A new slide replaces a running one and
  // starts from where the sticker is now.
  slide = {from, newPos, speed > 0 ? glm::distance(from, newPos) / speed : 0};
}

void StickerTransformController::UpdateLerping() {
  if (!slide) return;
  slide->elapsed += Time::Delta();
  const float progress = Progress(slide->elapsed, slide->duration);
  SetPosition(Lerp(slide->from, slide->to, SmoothStep(0, 1, progress)));
  if (progress < 1) return;

  // The landed place must be written before the ground check reads it, and the check must pass
  // before StandInFrontOfOverlapping does anything. The save comes after that step, which can
  // still change the depth.
  slide.reset();
  UpdateTransform();
  CheckAndSetLastValidGroundPosition(PLACEMENT_MESH);
  StandInFrontOfOverlapping();
  WobbleSubtle();
  sticker.SavePlacement();
  PlaySystemSFX(SystemSFX::Sticker_Land);
}

void StickerTransformController::StandInFrontOfOverlapping() {
  if (parent || !currentGroundPositionIsValid) return;
  const Bounds own = sticker.WorldBounds();
  const auto covers = [&own](const Bounds& other) {
    // Only x and y count, and edges that merely touch do not overlap.
    return own.min.x < other.max.x && other.min.x < own.max.x && own.min.y < other.max.y && other.min.y < own.max.y;
  };
  std::vector<float> depths;
  for (const Ref<StickerController>& other : FindComponents<StickerController>()) {
    if (other.Get() == &sticker || other->TransformController().parent) continue;
    if (covers(other->WorldBounds())) depths.push_back(other->GetTransform()->Position().z);
  }
  // The camera looks along z. Nearer the farthest first, so that it passes a pile in one sweep.
  std::ranges::sort(depths, std::greater());
  const Vec3 before = transform.Position();
  float depth = before.z;
  for (const float theirs : depths) {
    // From 2.0 with others at 2.0, 1.95 and 1.88 the depth goes to 1.9, 1.85 and 1.78. In rising
    // order it would stop at 1.85, too close to the one at 1.88.
    if (std::abs(theirs - depth) < kDepthGap) depth = theirs - kDepthGap;
  }
  if (depth == before.z) return;

  SetPosition(basePosition + kForward * (depth - before.z));
  UpdateTransform();
  CheckAndSetLastValidGroundPosition(PLACEMENT_MESH);
  if (currentGroundPositionIsValid) return;
  // At the front edge of the ground it stays where it was put.
  SetPosition(basePosition - kForward * (transform.Position().z - before.z));
  UpdateTransform();
  // The check above failed and marked the ground as invalid, so it is taken anew for the place it
  // returns to.
  CheckAndSetLastValidGroundPosition(PLACEMENT_MESH);
}

void StickerTransformController::UpdateBreathing() {
  if (!Breathing) return;
  breatheT = Repeat(breatheT + Time::Delta() * breatheSpeed, 1);
  // The sine is raised by 1, so the scale runs from 1 to 1 plus twice the magnitude and never
  // drops below the normal size.
  breatheScale = 1.0f + breatheMagnitude * (1 + std::sin(2 * kPi * breatheT));
}

void StickerTransformController::UpdateWobble() {
  if (!wobble) return;
  wobble->phase += Time::Delta() * wobble->speed;
  wobble->totalPhase += Time::Delta() * wobble->speed;
  if (wobble->phase > 1) {
    wobble->phase -= 1;
    if (++wobbleCounter >= wobble->cycles) {
      wobble.reset();
      wobbleCounter = 0;
      wobbleScale = Vec3(1);
      return;
    }
  }
  // phase wraps at each cycle and drives the sine, while totalPhase runs on and fades it: halfway
  // through, at 1.5 of 3 cycles, the swing is half as wide.
  const float fading = 1 - wobble->totalPhase / wobble->cycles;
  wobbleScale = 1.0f + wobble->magnitude * std::sin(2 * kPi * wobble->phase) * fading;
}

// Narrows the line from the camera to the target in quarter steps. The camera looks along z.
void StickerTransformController::MoveClearOfObstacles(const Vec3& target) {
  constexpr int kPasses = 20;
  constexpr int kPassesThatLookBehind = 5;
  constexpr float kStep = 0.25f;
  constexpr float kCloseEnough = 0.01f;
  // Testing a point moves the sticker there, so the last point tested is where it stands when the
  // search returns early.
  const auto isBlockedAt = [&](const Vec3& point) {
    transform.SetPosition(point);
    return sticker.IsCollidingWithLayer(kObstacles);
  };

  if (!isBlockedAt(target)) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Vec3 blocked = target;
  // The camera's own place is taken as clear without a test. With the camera at z -10 and a
  // blocked target at 0, the next probe is at -2.5; if that is clear, the one after is at -1.875.
  Vec3 clear = camera->GetTransform()->Position();
  Vec3 probe = target;
  for (int pass = 0; pass < kPasses; ++pass) {
    if (!isBlockedAt(probe)) {
      if (probe.z > clear.z) clear = probe;
      if (glm::distance(blocked, clear) <= kCloseEnough) return;
      probe = Lerp(clear, blocked, kStep);
      continue;
    }
    // In the first passes it also tries a quarter step further back, as there may be room between
    // this obstacle and the next one behind it.
    if (const Vec3 behind = Lerp(probe, blocked, kStep); pass < kPassesThatLookBehind && !isBlockedAt(behind)) {
      clear = probe = behind;
      continue;
    }
    if (probe.z < blocked.z) blocked = probe;
    if (glm::distance(blocked, clear) <= kCloseEnough) return;
    probe = Lerp(blocked, clear, kStep);
  }
  transform.SetPosition(probe);
}

}  // namespace Vantel::Playset
