#pragma once

#include <string>

#include "platform/canvas/pointer_event.h"
#include "platform/scene/component.h"

/// Each time it is enabled, shrinks a panel by as much as the safe area is narrower than the screen.
class OzzetSafeArea final : public Component {
 public:
  static void Describe(Schema<OzzetSafeArea>& schema);

 private:
  void OnEnabled() override;

  Ref<RectTransform> rTransform;
};

/// A button that reports the moment it is pressed, and not the click.
class OzzetButton final : public Component, public IPointerDownHandler {
 public:
  using OnButtonDownEvent = Delegate<int>;

  static void Describe(Schema<OzzetButton>& schema);
  void OnPointerDown(const PointerEvent& eventData) override;

  int Index = 0;
  OnButtonDownEvent OnButtonDown;  // is given `Index`
};

/// A hidden pad on which testers of a staging build finish the tutorial, with the digits of the setting
/// "Tutorial.PassCode". After one wrong digit it is of no more use. In any other build it deactivates its object, so
/// that its unseen keys take no touches.
class OzzetPassword final : public Component {
 public:
  static void Describe(Schema<OzzetPassword>& schema);
  void OnPassword(int num);

 private:
  static bool IsStaging();
  void Start() override;

  std::string password;  // entered so far
};
