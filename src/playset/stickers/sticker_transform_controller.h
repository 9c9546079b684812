#pragma once

#include <optional>

#include "platform/base/ref.h"
#include "platform/math/math.h"

inline namespace Engine {
class Transform;
}

namespace Vantel::Playset {

class StickerController;

/// Decides where a sticker stands and how it is drawn: its own place, what a slot adds, its breathing and its wobble.
/// Changes show at the next `UpdateTransform`. A world that keeps one holds it as a `Ref`.
class StickerTransformController final : public Tracked {
 public:
  explicit StickerTransformController(StickerController& sticker);

  void Update();
  void UpdateTransform();

  /// Outside a slot it stops short of obstacles, on the camera's side.
  void SetPosition(const Vec3& position);
  void SetInteractableOffset(const Vec3& offset);
  void SetInteractableRotation(const Vec3& degrees);
  void SetInteractableScale(const Vec3& scale) { interactableScale = scale; }

  void Wobble();
  void WobbleSubtle();
  Vec3 GetMaxScaleOffset() const { return bigWobbleMagnitude * Vec3(1, -1, 1); }
  Vec3 GetMinScaleOffset() const { return bigWobbleMagnitude * Vec3(-1, 1, 1); }

  /// Hangs it on a slot or another figure, or on nothing. It keeps its place and its drawn size.
  void SetScaleCorrectParent(const Ref<Transform>& newParent);
  /// With a sound, if it had one.
  void RemoveScaleCorrectParent();
  bool HasParent() const { return static_cast<bool>(parent); }

  /// Looks for ground of that layer right under it.
  void CheckAndSetLastValidGroundPosition(int placementLayerID);
  bool CurrentGroundPositionIsValid() const { return currentGroundPositionIsValid; }
  bool StandsOnGround() const { return currentGroundPositionIsValid && !parent && !Lerping(); }
  const Vec3& LastValidGroundPosition() const { return lastValidGroundPosition; }
  void ForceValidLastPosition() { isLastValidPositionDirty = false; }
  /// Slides to the nearest ground below, else back to where it last stood. One that never stood is thrown away.
  void DropToNearestValidPosition();
  /// The speed is in units a second. It lands with a wobble, and saves its place.
  void LerpToPosition(const Vec3& newPos, float speed);
  /// Steps it nearer the camera than every sticker on the ground that it covers at almost its own depth, so that the
  /// one put down last is drawn whole over the others, without their outlines showing through it.
  void StandInFrontOfOverlapping();
  bool Lerping() const { return slide.has_value(); }

  bool Breathing = true;
  bool IsUsingExactPositioning = false;
  const float halfHeight;

 private:
  struct Slide {
    Vec3 from, to;
    float duration;
    float elapsed = 0;
  };
  struct Wobbling {
    Vec3 magnitude;
    float speed = 0;  // cycles a second
    int cycles = 0;
    float phase = 0, totalPhase = 0;
  };

  void UpdateLerping();
  void UpdateBreathing();
  void UpdateWobble();
  void MoveClearOfObstacles(const Vec3& target);

  StickerController& sticker;
  Transform& transform;
  Transform& rendererTransform;
  Ref<Transform> parent;

  Vec3 basePosition, baseRotation, baseScale, rendererScale;
  Vec3 interactableOffset, interactableRotation, interactableScale{1};
  bool positionIsDirty = false, rotationIsDirty = false;

  Vec3 breatheMagnitude, bigWobbleMagnitude, smallWobbleMagnitude;
  Vec3 breatheScale{1}, wobbleScale{1};
  float breatheSpeed;  // cycles a second
  float breatheT = 0;
  std::optional<Wobbling> wobble;
  int wobbleCounter = 0;  // A wobble that interrupts another keeps its count, and ends sooner.

  std::optional<Slide> slide;
  Vec3 lastValidGroundPosition;
  bool isLastValidPositionDirty = true;
  bool currentGroundPositionIsValid = false;
};

}  // namespace Vantel::Playset
