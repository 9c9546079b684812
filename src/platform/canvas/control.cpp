/*
 * Gives controls their press behaviour. Pointer calls keep a count of holding pointers and the
 * time of the last release, and Restyle works the shrinking and fading out from these whenever it
 * is called, so no animation has to be advanced.
 */
#include "platform/canvas/control.h"

#include "platform/audio/audio_clip.h"
#include "platform/base/time.h"
#include "platform/canvas/graphic.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

constexpr float kSpringSeconds = 0.4f;
constexpr float kSpringSwings = 1.5f;
constexpr float kSmallestPressScale = 0.85f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable);
  schema.Field("pressDepth", &Control::pressDepth);
  schema.Field("fadedAlpha", &Control::fadedAlpha);
  schema.Field("pressSound", &Control::pressSound);
  schema.Method("SetInteractable", &Control::SetInteractable);
}

Event<const Shared<AudioClip>&>& Control::PressSounded() {
  static Event<const Shared<AudioClip>&> sounded;
  return sounded;
}

// Walks from the control's own object up to the root. One enabled group that is off is enough for
// false, and a disabled group is passed over.
bool Control::IsInteractable() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  ++heldBy;
  if (pressSound) PressSounded().Raise(pressSound);
}

// Only the last pointer to lift starts the spring: with two down, the first lift takes the count
// from 2 to 1. The test for being held keeps the count from going below zero after a press that
// was refused or forgotten.
void Control::OnPointerUp(const PointerEvent& event) {
  if (IsHeld() && --heldBy == 0) releaseTime = Time::RealNow();
}

void Control::Restyle(CanvasStyle& style) const {
  if (!interactable) style.tint.a *= fadedAlpha;
  const float depth = pressDepth * Sinking();
  if (depth == 0) return;
  const float length = std::max({Frame().Size().x, Frame().Size().y, 1.0f});
  // With a longer side of 200 and a depth of 8 this is 1 - 16 / 200 = 0.92.
  const float scale = std::max(1 - 2 * depth / length, kSmallestPressScale);
  // Moving by the centre times (1 - scale) keeps the centre where it was.
  style.motion *= Compose({Frame().WorldRect().Center() * (1 - scale), 0}, Quat(), {scale, scale, 1});
}

bool Control::IsHitAt(Vec2 point) const { return !GetComponent<Graphic>(); }

// Forgets the pointers, so that the control does not come back sunk or springing.
void Control::OnDisabled() {
  heldBy = 0;
  releaseTime.reset();
}

float Control::Sinking() const {
  if (IsHeld()) return 1;
  const float progress = releaseTime ? Progress(static_cast<float>(Time::RealNow() - *releaseTime), kSpringSeconds) : 1;
  // At a third of the time the cosine is -1 and the square 4/9, so the result is about -0.44 and
  // the control is briefly larger than at rest.
  return (1 - progress) * (1 - progress) * std::cos(progress * kSpringSwings * 2 * kPi);
}

}  // namespace Engine
