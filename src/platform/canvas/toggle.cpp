/*
 * Flips a toggle on a tap and switches off the rest of its group when it comes on. Taps and both
 * setters all end in `Switch`, which changes the state, the marks and the group members before it
 * raises the event.
 */
#include "platform/canvas/toggle.h"

#include "platform/scene/schema.h"

inline namespace Engine {

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Field("isOn", &Toggle::isOn);
  schema.Field("onMark", &Toggle::onMark);
  schema.Field("offMark", &Toggle::offMark);
  schema.Field("group", &Toggle::group);
  schema.Field("onValueChanged", &Toggle::onValueChanged);
  schema.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) { Switch(value, /*notify=*/true); }
void Toggle::SetOnWithoutNotify(bool value) { Switch(value, /*notify=*/false); }

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
  // Taking this toggle out before adding it keeps a single entry when the same group is set again,
  // as `OnCreated` does. Dead members go too.
  if (group) std::erase_if(group->members, [&](const Ref<Toggle>& member) { return !member || member == this; });
  group = value;
  if (group) group->members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  const bool staysOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !staysOn) SetOn(!isOn);
}

void Toggle::OnCreated() {
  SetGroup(group);
  ShowMarks();
}

void Toggle::Switch(bool value, bool notify) {
  // An unchanged value raises nothing.
  if (std::exchange(isOn, value) == value) return;
  ShowMarks();
  if (value && group) {
    // The loop walks a copy, because a listener may call `SetGroup` and change the members
    // meanwhile.
    for (const Ref<Toggle>& member : std::vector(group->members)) {
      if (member && member != this) member->Switch(false, notify);
    }
  }
  if (notify) onValueChanged.Raise(value);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
  schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace Engine
