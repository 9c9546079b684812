#pragma once

#include "platform/animation/tween_handle.h"
#include "platform/math/math.h"

inline namespace Engine {

class Transform;

struct ShakeSettings {
  /// The farthest it goes on each axis.
  Vec3 strength{1};
  /// Jolts a second.
  int vibrato = 10;
  /// How many degrees each jolt may stray from going straight back.
  float randomness = 90;
  bool fadeOut = true;
};

/// The target of each is the transform's object. Durations are in seconds.
namespace Tweens {

TweenHandle Move(const Ref<Transform>& target, const Vec3& to, float duration);
TweenHandle MoveLocal(const Ref<Transform>& target, const Vec3& to, float duration);
/// Along one world axis (0 to 2), leaving the others to whatever else moves it.
TweenHandle MoveAlong(const Ref<Transform>& target, int axis, float to, float duration);
TweenHandle Scale(const Ref<Transform>& target, const Vec3& to, float duration);
/// Its own scale along one of its axes (0 to 2), leaving the others to whatever else scales it.
TweenHandle ScaleAlong(const Ref<Transform>& target, int axis, float to, float duration);
// These two go the short way round.
TweenHandle Rotate(const Ref<Transform>& target, const Quat& to, float duration);
TweenHandle RotateLocal(const Ref<Transform>& target, const Quat& to, float duration);
/// About its own axes, by any number of degrees.
TweenHandle Turn(const Ref<Transform>& target, const Vec3& degrees, float duration);
/// Any number.
TweenHandle Value(const Ref<SceneObject>& target, float from, float to, float duration, Delegate<float> set);

// Shakes and punches add to the local values and take it all back by their end, so they may overlap each other
// and the tweens above.
TweenHandle ShakePosition(const Ref<Transform>& target, float duration, const ShakeSettings& settings);
TweenHandle ShakeRotation(const Ref<Transform>& target, float duration, const ShakeSettings& settings);
TweenHandle ShakeScale(const Ref<Transform>& target, float duration, const ShakeSettings& settings);
/// Springs out by `punch`, and swings to rest with `vibrato` swings a second. `elasticity` is the share of each swing
/// that goes beyond the rest to the other side.
TweenHandle PunchScale(const Ref<Transform>& target, const Vec3& punch, float duration, int vibrato = 10,
                       float elasticity = 1);

}  // namespace Tweens
}  // namespace Engine
