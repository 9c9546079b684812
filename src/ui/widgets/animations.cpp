/*
 * Drives three small looping animations, each from its own Update and its own clock. The button
 * pulse and the scale swing add up frame time and write their object's local scale, so on one
 * object they would overwrite each other. The flip-book instead compares the time now with the
 * time of its last picture.
 */
#include "ui/widgets/animations.h"

#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::Common {

void ButtonAnimation::Describe(Schema<ButtonAnimation>& schema) {
  schema.Field("animationType", &ButtonAnimation::animationType);
  schema.Field("animationSpeed", &ButtonAnimation::animationSpeed);
  schema.Field("pulseMagnitude", &ButtonAnimation::pulseMagnitude);
  schema.Field("animating", &ButtonAnimation::animating);
  schema.Method("StartAnimation", &ButtonAnimation::StartAnimation);
  schema.Method("StopAnimation", &ButtonAnimation::StopAnimation);
}

void ButtonAnimation::StartAnimation() {
  animating = true;
  animationT = 0;
}

void ButtonAnimation::Update() {
  if (!animating) return;
  animationT += Time::Delta() * animationSpeed;
  if (animationT >= 1) {
    // A requested stop takes effect here, at the end of a cycle: the phase goes to 0, where the
    // sine is 0, so a pulse ends at a scale of exactly 1. Otherwise the overshoot is kept, and
    // 1.03 goes on from 0.03.
    animating = !std::exchange(endAnimationLatched, false);
    animationT = animating ? animationT - 1 : 0;
  }
  if (animationType == ButtonAnimationType::ANIMATION_TYPE_PULSE) {
    GetTransform()->SetLocalScale(1.0f + std::sin(2 * kPi * animationT) * pulseMagnitude);
  }
}

}  // namespace Vantel::UI::Common

void AnimateScale::Describe(Schema<AnimateScale>& schema) {
  schema.Field("animationCurve", &AnimateScale::animationCurve);
  schema.Field("startValue", &AnimateScale::startValue);
  schema.Field("targetValue", &AnimateScale::targetValue);
  schema.Field("duration", &AnimateScale::duration);
  schema.Field("delta", &AnimateScale::delta);
}

void AnimateScale::Update() {
  GetTransform()->SetLocalScale(Lerp(startValue, targetValue, animationCurve.Evaluate(Progress(delta, duration))));
  delta += reverse ? -Time::Delta() : Time::Delta();
  // Past either end the direction turns, and the clamp then puts the time back on that end: with a
  // duration of 1, 1.02 sets reverse and becomes 1.
  if (delta > duration || delta < 0) reverse = delta > 0;
  delta = Clamp(delta, 0, duration);
}

namespace Vantel::UI {

void ImageSpriteAnimation::Describe(Schema<ImageSpriteAnimation>& schema) {
  schema.Field("image", &ImageSpriteAnimation::image);
  schema.Field("sprites", &ImageSpriteAnimation::sprites);
  schema.Field("frameRate", &ImageSpriteAnimation::frameRate);
  schema.Field("currentFrame", &ImageSpriteAnimation::currentFrame);
}

void ImageSpriteAnimation::Update() {
  // A slow frame still moves on by one picture and restarts the wait from now, so lag stretches
  // the loop.
  if (sprites.empty() || (Time::Now() - lastUpdate) * frameRate <= 1) return;
  currentFrame = (currentFrame + 1) % static_cast<int>(sprites.size());
  ShowCurrentFrame();
}

void ImageSpriteAnimation::ShowCurrentFrame() {
  image->sprite = sprites.at(currentFrame);
  lastUpdate = Time::Now();
}

}  // namespace Vantel::UI
