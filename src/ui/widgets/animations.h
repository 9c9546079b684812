#pragma once

#include "platform/math/curve.h"
#include "platform/scene/transform.h"

inline namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vantel::UI::Common {

/// Only the pulse moves anything.
enum class ButtonAnimationType { INVALID = -1, ANIMATION_TYPE_NONE, ANIMATION_TYPE_BOB, ANIMATION_TYPE_PULSE };

class ButtonAnimation final : public Component {
 public:
  static void Describe(Schema<ButtonAnimation>& schema);

  void StartAnimation();
  /// It goes on to the end of its cycle.
  void StopAnimation() { endAnimationLatched = true; }

 private:
  void Update() override;

  ButtonAnimationType animationType = ButtonAnimationType::ANIMATION_TYPE_NONE;
  float animationSpeed = 1;  // cycles a second
  Vec3 pulseMagnitude{0.2f, 0.2f, 0};
  bool animating = false;
  bool endAnimationLatched = false;
  float animationT = 0;
};

}  // namespace Vantel::UI::Common

/// Grows and shrinks for ever.
class AnimateScale final : public Component {
 public:
  static void Describe(Schema<AnimateScale>& schema);

 private:
  void Update() override;

  Curve animationCurve = Curve::EaseInOut();
  Vec3 startValue{0};
  Vec3 targetValue{1};
  float duration = 1;  // seconds each way
  float delta = 0;     // seconds into the way
  bool reverse = false;
};

namespace Vantel::UI {

/// A flip-book. It never skips a picture.
class ImageSpriteAnimation final : public Component {
 public:
  static void Describe(Schema<ImageSpriteAnimation>& schema);

 private:
  void Start() override { ShowCurrentFrame(); }
  void Update() override;
  void ShowCurrentFrame();

  Ref<Image> image;
  std::vector<Shared<Sprite>> sprites;
  float frameRate = 12;
  int currentFrame = 0;
  double lastUpdate = 0;
};

}  // namespace Vantel::UI
