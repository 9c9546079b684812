#pragma once

#include "platform/canvas/control.h"

inline namespace Engine {

/// A value that is set by a press or a drag from left to right.
class Slider final : public Control, public IDragHandler {
 public:
  static void Describe(Schema<Slider>& schema);
  Slider();

  float Value() const { return value; }
  /// Clamped, and rounded for whole numbers. A change raises `onValueChanged`.
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Arrange(int axis) override;
  bool IsHitAt(Vec2 point) const override { return true; }

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

 private:
  float value = 0;
  Ref<RectTransform> fill;    // its right anchor follows the value
  Ref<RectTransform> handle;  // travels the width of its parent
};

}  // namespace Engine
