#pragma once

#include <vector>

#include "platform/canvas/control.h"

inline namespace Engine {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle : public Control, public IPointerClickHandler {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return isOn; }
  /// A change raises `onValueChanged`, after those of the group's other toggles that it switches off.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);
  void SetGroup(const Ref<ToggleGroup>& value);
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 protected:
  void OnCreated() override;

 private:
  void Switch(bool value, bool notify);
  void ShowMarks();

  bool isOn = false;
  Ref<SceneObject> onMark, offMark;  // each is active in its state only
  Ref<ToggleGroup> group;
};

/// Of the toggles that name one group, at most one is on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

  /// Whether a tap can switch off the toggle that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members;
};

}  // namespace Engine
