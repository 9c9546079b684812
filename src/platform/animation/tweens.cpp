#include "platform/animation/tweens.h"

#include "platform/math/random.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

Vec3 Between(const Vec3& from, const Vec3& to, float fraction) { return glm::mix(from, to, fraction); }
Quat Between(const Quat& from, const Quat& to, float fraction) { return glm::slerp(from, to, fraction); }

template <class Value, class Get, class Set>
TweenHandle Change(const Ref<Transform>& target, Get get, Set set, const Value& to, float duration) {
  const auto begin = [=] {
    return [=, from = Value(std::invoke(get, *target))](float at) { std::invoke(set, *target, Between(from, to, at)); };
  };
  return {target->Object(), duration, begin};
}

/// Replaces the offset that it gave last with a new one.
using Shift = std::function<void(Transform& target, const Vec3& last, const Vec3& next)>;

void ShiftPosition(Transform& target, const Vec3& last, const Vec3& next) {
  target.SetLocalPosition(target.LocalPosition() - last + next);
}
void ShiftScale(Transform& target, const Vec3& last, const Vec3& next) {
  target.SetLocalScale(target.LocalScale() - last + next);
}

/// Turns cannot be taken back in any order, so all that shake one target at a time add up their angles first.
Shift RotationShift(const Ref<Transform>& target) {
  using Entry = std::pair<Ref<Transform>, std::weak_ptr<Vec3>>;
  static std::vector<Entry> sums;
  std::erase_if(sums, [](const Entry& entry) { return entry.second.expired(); });
  const auto known = std::ranges::find(sums, target, &Entry::first);
  const std::shared_ptr<Vec3> sum = known == sums.end() ? std::make_shared<Vec3>() : known->second.lock();
  if (known == sums.end()) sums.emplace_back(target, sum);
  return [sum](Transform& place, const Vec3& last, const Vec3& next) {
    const Quat rest = place.LocalRotation() * glm::conjugate(FromEuler(*sum));
    place.SetLocalRotation(rest * FromEuler(*sum += next - last));
  };
}

/// Goes from rest through the offsets and back to rest, at even times.
TweenHandle Jolt(const Ref<Transform>& target, Shift shift, std::vector<Vec3> offsets, float duration) {
  offsets.insert(offsets.begin(), Vec3());
  offsets.emplace_back();
  const auto apply = [=, last = Vec3()](float fraction) mutable {
    const float place = Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    const Vec3 next = Between(offsets[index], offsets[index + 1], Eased(Ease::InOutSine, place - index));
    shift(*target, std::exchange(last, next), next);
  };
  return TweenHandle(target->Object(), duration, [=] { return apply; }).SetEase(Ease::Linear);
}

int JoltCount(int vibrato, float duration) { return std::max(static_cast<int>(vibrato * duration), 2); }
float Fading(int index, int count) { return 1 - static_cast<float>(index) / count; }

TweenHandle Shake(const Ref<Transform>& target, Shift shift, float duration, const ShakeSettings& settings) {
  std::vector<Vec3> offsets;
  Vec3 direction = Random().OnUnitSphere();
  const int count = JoltCount(settings.vibrato, duration);
  for (int index = 0; index < count; ++index) {
    offsets.push_back(direction * settings.strength * (settings.fadeOut ? Fading(index, count) : 1));
    const float stray = Random().Range(0.0f, settings.randomness);
    direction = AngleAxis(stray, Random().OnUnitSphere()) * -direction;
  }
  return Jolt(target, shift, std::move(offsets), duration);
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
    Vec3 position = place.Position();
    position[axis] = value[axis];
    place.SetPosition(position);
  };
  return Change(target, &Transform::Position, set, Vec3(to), duration);
}

TweenHandle Tweens::Scale(const Ref<Transform>& target, const Vec3& to, float duration) {
  return Change(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenHandle Tweens::Rotate(const Ref<Transform>& target, const Quat& to, float duration) {
  return Change(target, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

TweenHandle Tweens::RotateLocal(const Ref<Transform>& target, const Quat& to, float duration) {
  return Change(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

TweenHandle Tweens::Turn(const Ref<Transform>& target, const Vec3& degrees, float duration) {
  const auto begin = [=] {
    return [=, from = target->LocalRotation()](float at) { target->SetLocalRotation(from * FromEuler(degrees * at)); };
  };
  return {target->Object(), duration, begin};
}

TweenHandle Tweens::Value(const Ref<SceneObject>& target, float from, float to, float duration, Delegate<float> set) {
  return {target, duration, [=] { return [=](float at) { set(glm::mix(from, to, at)); }; }};
}

TweenHandle Tweens::ShakePosition(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, ShiftPosition, duration, settings);
}

TweenHandle Tweens::ShakeRotation(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, RotationShift(target), duration, settings);
}

TweenHandle Tweens::ShakeScale(const Ref<Transform>& target, float duration, const ShakeSettings& settings) {
  return Shake(target, ShiftScale, duration, settings);
}

TweenHandle Tweens::PunchScale(const Ref<Transform>& target, const Vec3& punch, float duration, int vibrato,
                               float elasticity) {
  std::vector<Vec3> offsets;
  const int count = JoltCount(vibrato, duration);
  for (int index = 0; index < count; ++index) {
    offsets.push_back(punch * Fading(index, count) * (index % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Jolt(target, ShiftScale, std::move(offsets), duration);
}

}  // namespace Engine
