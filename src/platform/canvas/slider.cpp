/*
 * Turns a press or drag along a track into a number between two limits. Pointer input goes through
 * SetValue, which raises the event only if the stored value really changed. Arrange derives the
 * fill's and handle's anchors from the value, so setting it touches no graphics.
 */
#include "platform/canvas/slider.h"

#include "platform/scene/schema.h"

inline namespace Engine {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("minValue", &Slider::minValue);
  schema.Field("maxValue", &Slider::maxValue);
  schema.Field("wholeNumbers", &Slider::wholeNumbers);
  schema.Field("value", &Slider::value);
  schema.Field("fill", &Slider::fill);
  schema.Field("handle", &Slider::handle);
  schema.Field("onValueChanged", &Slider::onValueChanged);
}

Slider::Slider() { pressDepth = 0; }

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // Rounded first and limited last, so rounding can't carry the value out of the range.
  value = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press counts as a drag at once, so the value jumps to the pointer.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // Measured along the handle's parent, where the handle travels, so that it ends up under the
  // pointer.
  const RectTransform& track = handle ? *handle->Object()->Parent()->GetRectTransform() : Frame();
  const float x = track.InverseTransformPoint({event.position, 0}).x;
  // On a track from -100 to 100, x = 50 is 0.75 of the way, which is 7.5 between 0 and 10.
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, x)));
}

void Slider::Arrange(int axis) {
  // The value shows horizontally only; the vertical anchors are kept as they are.
  if (axis != 0) return;
  const float x = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {x, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({x, handle->AnchorMin().y}, {x, handle->AnchorMax().y});
}

}  // namespace Engine
