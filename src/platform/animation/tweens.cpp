/*
 * Builds tweens that change a transform, and lets shakes and punches lie on top of them. A jolt
 * keeps its present offset in a shared list, and the transform holds the sum of these offsets on
 * top of its own values. Whatever reads or sets the transform here does so within BeneathJolts,
 * which takes the sum off, does the work and puts the sum back. Start values are read when a tween
 * begins, not when it is made, so tweens can follow one another in a sequence.
 */
#include "platform/animation/tweens.h"

#include "platform/math/random.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

// Fractions beyond 0..1 go past the ends: from 0 to 10, 1.1 gives 11. An overshooting ease relies
// on this.
Vec3 Between(const Vec3& from, const Vec3& to, float fraction) { return glm::mix(from, to, fraction); }
Quat Between(const Quat& from, const Quat& to, float fraction) { return glm::slerp(from, to, fraction); }

/// What shakes and punches add to the local values of a transform.
struct Offsets {
  Vec3 position, degrees, scale;
};
using Channel = Vec3 Offsets::*;

// The present offset of one shake or punch. The list below holds it weakly, so it drops out of the
// sum once its tween frees `apply`; what a killed jolt had added then counts as the transform's
// own value.
struct Jolting {
  Ref<Transform> target;
  Offsets offsets;
};

/// Each is owned by its tween.
std::vector<std::weak_ptr<Jolting>> joltings;

Offsets TotalOffsets(const Ref<Transform>& target) {
  std::erase_if(joltings, [](const auto& jolting) { return jolting.expired(); });
  Offsets total;
  for (const auto& entry : joltings) {
    const std::shared_ptr<Jolting> jolting = entry.lock();
    if (jolting->target != target) continue;
    for (const Channel channel : {&Offsets::position, &Offsets::degrees, &Offsets::scale}) {
      total.*channel += jolting->offsets.*channel;
    }
  }
  return total;
}

/// Lets `work` see and set the target as it would stand without its shakes and punches.
template <class Work>
void BeneathJolts(const Ref<Transform>& target, Work work) {
  const auto shift = [&](float sign) {
    // Summed afresh for each shift, since the work between may change an offset: a jolt moves the
    // transform by having its old offset taken off and its new one put on.
    const auto [position, degrees, scale] = TotalOffsets(target);
    const Quat turn = FromEuler(degrees);
    if (position != Vec3()) target->SetLocalPosition(target->LocalPosition() + sign * position);
    // The summed degrees become one turn, applied last, so that its conjugate takes off exactly
    // that turn however many jolts overlap.
    if (degrees != Vec3()) target->SetLocalRotation(target->LocalRotation() * (sign < 0 ? glm::conjugate(turn) : turn));
    if (scale != Vec3()) target->SetLocalScale(target->LocalScale() + sign * scale);
  };
  shift(-1);
  work();
  shift(1);
}

/// `move` is given the value that `get` read at the start, and the fraction of the way.
template <class Get, class Move>
TweenHandle Drive(const Ref<Transform>& target, float duration, Get get, Move move) {
  const auto begin = [=] {
    std::decay_t<std::invoke_result_t<Get, Transform&>> from;
    // Without this, a tween that begins during a shake would take the shaken value for its start.
    BeneathJolts(target, [&] { from = std::invoke(get, *target); });
    return [=](float at) { BeneathJolts(target, [&] { move(from, at); }); };
  };
  return {target->Object(), duration, begin};
}

template <class Value, class Get, class Set>
TweenHandle Change(const Ref<Transform>& target, Get get, Set set, const Value& to, float duration) {
  const auto move = [=](const Value& from, float at) { std::invoke(set, *target, Between(from, to, at)); };
  return Drive(target, duration, get, move);
}

/// Goes from rest through the offsets and back to rest, at even times.
TweenHandle Jolt(const Ref<Transform>& target, Channel channel, std::vector<Vec3> offsets, float duration) {
  // Rest is added at both ends, so the last step leaves an offset of zero and nothing of the jolt
  // remains.
  offsets.insert(offsets.begin(), Vec3());
  offsets.emplace_back();
  const auto begin = [=] {
    const auto jolting = std::make_shared<Jolting>(Jolting{target});
    joltings.push_back(jolting);
    return [=](float fraction) {
      // Two offsets make four points and three stretches: a fraction of 0.5 gives place 1.5,
      // halfway from point 1 to point 2. The cap on the index keeps `index + 1` within the list at
      // a fraction of 1.
      const float place = Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
      const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
      const Vec3 next = Between(offsets[index], offsets[index + 1], Eased(Ease::InOutSine, place - index));
      BeneathJolts(target, [&] { jolting->offsets.*channel = next; });
    };
  };
  // Linear overall, because each stretch between two points is already eased.
  return TweenHandle(target->Object(), duration, begin).SetEase(Ease::Linear);
}

// 10 a second over 0.5 seconds gives 5, and over 0.1 seconds the least, 2. Being above 0, the
// count can also divide in Fading.
int JoltCount(int vibrato, float duration) { return std::max(static_cast<int>(vibrato * duration), 2); }
float Fading(int index, int count) { return 1 - static_cast<float>(index) / count; }

TweenHandle Shake(const Ref<Transform>& target, Channel channel, float duration, const ShakeSettings& settings) {
  std::vector<Vec3> offsets;
  Vec3 direction = Random().OnUnitSphere();
  const int count = JoltCount(settings.vibrato, duration);
  for (int index = 0; index < count; ++index) {
    offsets.push_back(direction * settings.strength * (settings.fadeOut ? Fading(index, count) : 1));
    const float stray = Random().Range(0.0f, settings.randomness);
    // Turns back through the rest and strays by up to `randomness` degrees about a random axis.
    // The direction keeps its length of 1, so the strength bounds the offset on each axis.
    direction = AngleAxis(stray, Random().OnUnitSphere()) * -direction;
  }
  return Jolt(target, channel, std::move(offsets), duration);
}

}  // namespace

TweenHandle Tweens::Move(const Ref<Transform>& target, const Vec3& to, float duration) {
  return Change(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

TweenHandle Tweens::MoveLocal(const Ref<Transform>& target, const Vec3& to, float duration) {
  return Change(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenHandle Tweens::MoveAlong(const Ref<Transform>& target, int axis, float to, float duration) {
  const auto set = [axis](Transform& place, const Vec3& value) {
    // Reads the position anew at each step, so that the other two axes keep what other tweens have
    // set. `Vec3(to)` below fills all three numbers, but just the one at `axis` is used.
    Vec3 position = place.Position();
    position[axis] = value[axis];
    place.SetPosition(position);
  };
  return Change(target, &Transform::Position, set, Vec3(to), duration);
}

TweenHandle Tweens::Scale(const Ref<Transform>& target, const Vec3& to, float duration) {
  return Change(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenHandle Tweens::ScaleAlong(const Ref<Transform>& target, int axis, float to, float duration) {
  const auto set = [axis](Transform& place, const Vec3& value) {
    Vec3 scale = place.LocalScale();
    scale[axis] = value[axis];
    place.SetLocalScale(scale);
  };
  return Change(target, &Transform::LocalScale, set, Vec3(to), duration);
}

TweenHandle Tweens::Rotate(const Ref<Transform>& target, const Quat& to, float duration) {
  return Change(target, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

TweenHandle Tweens::RotateLocal(const Ref<Transform>& target, const Quat& to, float duration) {
  return Change(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

TweenHandle Tweens::Turn(const Ref<Transform>& target, const Vec3& degrees, float duration) {
  // Scales the degrees before making the rotation, so 720 goes round twice; a slerp between start
  // and end would not move at all.
  const auto move = [=](const Quat& from, float at) { target->SetLocalRotation(from * FromEuler(degrees * at)); };
  return Drive(target, duration, &Transform::LocalRotation, move);
}

TweenHandle Tweens::Value(const Ref<SceneObject>& target, float from, float to, float duration, Delegate<float> set) {
  // Touches no transform, so it needs no BeneathJolts, and `from` is fixed by the caller instead
  // of being read at the start.
  return {target, duration, [=] { return [=](float at) { set(glm::mix(from, to, at)); }; }};
}

TweenHandle Tweens::ShakePosition(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, &Offsets::position, duration, settings);
}

TweenHandle Tweens::ShakeRotation(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, &Offsets::degrees, duration, settings);
}

TweenHandle Tweens::ShakeScale(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, &Offsets::scale, duration, settings);
}

TweenHandle Tweens::PunchScale(const Ref<Transform>& target, const Vec3& punch, float duration, int vibrato,
                               float elasticity) {
  std::vector<Vec3> offsets;
  const int count = JoltCount(vibrato, duration);
  for (int index = 0; index < count; ++index) {
    // Five swings with an elasticity of 0.5 reach 1, -0.4, 0.6, -0.2 and 0.2 of the punch. At an
    // elasticity of 0 the odd ones stop at rest.
    offsets.push_back(punch * Fading(index, count) * (index % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Jolt(target, &Offsets::scale, std::move(offsets), duration);
}

}  // namespace Engine
