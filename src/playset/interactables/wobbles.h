#pragma once

#include "platform/math/curve.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset {

/// A squash and stretch along a curve. The scale is absolute: where the curve is 0.5 it is 1, so a curve ends there.
struct CurveWobble {
  /// Applies the curve at `wobbleT`.
  void Apply() const;
  /// One frame of a wobble that runs once.
  void RunOnce();

  Curve curve;  // over 0..1
  Ref<Transform> thisTransform;
  float scaleOffset = 0;
  float wobbleSpeed = 1;  // wobbles a second
  bool disableXWobble = false, disableYWobble = false, disableZWobble = false;
  bool wobbling = false;
  float wobbleT = 0;
};

/// Wobbles once for each tap, from the beginning.
class WobbleOnTapInteractable : public TappableInteractable, public CurveWobble {
 public:
  static void Describe(Schema<WobbleOnTapInteractable>& schema);
  void OnTapped() override;

 protected:
  void Update() override { RunOnce(); }
};

/// One tap starts it wobbling, and the next stops it at the end of a cycle.
class ConstantWobbleOnTapInteractable final : public TappableInteractable, public CurveWobble {
 public:
  static void Describe(Schema<ConstantWobbleOnTapInteractable>& schema);
  void OnTapped() override;

 private:
  void Update() override;

  bool turningOff = false;
};

/// The mattress of a bouncing bed.
class BedWobbler final : public Component, public CurveWobble {
 public:
  static void Describe(Schema<BedWobbler>& schema);
  void Wobble();

 private:
  void Update() override { RunOnce(); }
};

/// A wobble around the scale at rest, which dies away.
class ScaleWobble final : public Component {
 public:
  static void Describe(Schema<ScaleWobble>& schema);

  void DoWobble();
  IEventRegister<Ref<ScaleWobble>>& Wobble() { return onWobble; }

  Ref<Transform> wobbleTransform;
  Vec3 wobbleAmount{0.1f};      // as a share of the scale at rest
  int wobbleCount = 4;          // half swings
  float wobbleDuration = 0.5f;  // seconds
  Tappables triggers;
  bool hasAudio = false;  // plays its object's `AudioSource`

 private:
  void OnCreated() override;

  Vec3 initialScale;
  TaskHandle wobbling;
  EventSlot<Ref<ScaleWobble>> onWobble;
};

}  // namespace Vantel::Playset
