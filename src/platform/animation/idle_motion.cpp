/*
 * Moves objects by steps instead of setting absolute values: an oscillation passes the sine of its
 * last frame and of this one to Swing, which applies the difference. Other changes to the same
 * local values are therefore kept, and disabling the motion swings it back to 0. The spin has no
 * rest to return to, and just turns on by speed and frame time.
 */
#include "platform/animation/idle_motion.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

/// Turns of phase for each unit of place; far from any simple fraction, so that a regular row is scattered too.
const Vec3 kScatter{0.381966f, 0.7548777f, 0.5698403f};

void TurnBy(Transform& place, float degrees, const Vec3& axis) {
  place.SetLocalRotation(place.LocalRotation() * AngleAxis(degrees, axis));
}

}  // namespace

void Oscillation::Describe(Schema<Oscillation>& schema) {
  schema.Field("period", &Oscillation::period);
  schema.Field("phase", &Oscillation::phase);
}

void Oscillation::Update() {
  // Seeded once from the world position, so that moving later does not shift the phase.
  if (!phase) phase = glm::dot(GetTransform()->Position(), kScatter);
  if (period > 0) phase = Repeat(*phase + Time::Delta() / period, 1);
  const float now = std::sin(2 * kPi * *phase);
  Swing(std::exchange(last, now), now);
}

void Oscillation::OnDisabled() { Swing(std::exchange(last, 0), 0); }

void Bob::Describe(Schema<Bob>& schema) {
  schema.Field("distance", &Bob::distance);
  schema.Field("axis", &Bob::axis);
}

void Bob::Swing(float from, float to) {
  GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + axis * distance * (to - from));
}

void Sway::Describe(Schema<Sway>& schema) {
  schema.Field("angle", &Sway::angle);
  schema.Field("axis", &Sway::axis);
}

void Sway::Swing(float from, float to) { TurnBy(*GetTransform(), angle * (to - from), axis); }

void Breathe::Describe(Schema<Breathe>& schema) { schema.Field("amount", &Breathe::amount); }

void Breathe::Swing(float from, float to) {
  // Divides out the old factor as it brings in the new: with an amount of 0.04, a swing from 0 to
  // 1 multiplies by 1.04, and the way back divides by it.
  GetTransform()->SetLocalScale(GetTransform()->LocalScale() * (1.0f + amount * to) / (1.0f + amount * from));
}

void Spin::Describe(Schema<Spin>& schema) {
  schema.Field("speed", &Spin::speed);
  schema.Field("axis", &Spin::axis);
}

void Spin::Update() { TurnBy(*GetTransform(), speed * Time::Delta(), axis); }

}  // namespace Engine
