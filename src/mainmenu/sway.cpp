/*
 * Moves and turns an element along a sine of the time.
 */
#include "mainmenu/sway.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::MainMenu {

void Sway::Describe(Schema<Sway>& schema) {
  schema.Field("angle", &Sway::angle);
  schema.Field("distance", &Sway::distance);
  schema.Field("period", &Sway::period);
  schema.Field("phase", &Sway::phase);
  schema.NeedsRectangle();
}

void Sway::Update() {
  // With a period of 3 and no phase, 0.75 s is a quarter turn and gives 1, the full distance. The
  // period must not be 0.
  const float before = std::exchange(swing, static_cast<float>(std::sin((Time::Now() / period + phase) * 2 * kPi)));
  const Ref<RectTransform> rectangle = GetRectTransform();
  // Adds just the change since the last frame, so other moves of the element are kept.
  rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + distance * (swing - before));
  // An angle of 0 leaves the rotation alone.
  if (angle != 0) rectangle->SetLocalEuler({0, 0, angle * swing});
}

}  // namespace Vantel::UI::MainMenu
