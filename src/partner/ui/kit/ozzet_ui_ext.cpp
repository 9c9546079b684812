/*
 * The SetCallback overloads listen to the control's own event. The other three go through an
 * EventTrigger on the control's object, which TriggerOf finds or adds. Nothing is removed here, so
 * a control that is bound twice calls both listeners.
 */
#include "partner/ui/kit/ozzet_ui_ext.h"

#include "platform/canvas/button.h"
#include "platform/canvas/event_trigger.h"
#include "platform/canvas/option_list.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/toggle.h"

namespace Ozzet::OzzetUIExt {
namespace {

// An existing trigger is reused, so later bindings on the same object share it. It takes a
// reference, so the callers test their Ref before they dereference it.
Ref<EventTrigger> TriggerOf(const Component& control) {
  const Ref<EventTrigger> trigger = control.GetComponent<EventTrigger>();
  return trigger ? trigger : control.Object()->AddComponent<EventTrigger>();
}

}  // namespace

void SetCallback(const Ref<Button>& btn, Delegate<> callback) {
  if (btn) btn->onClick.Add(std::move(callback));
}

void SetCallback(const Ref<Toggle>& toggle, Delegate<bool> callback) {
  if (toggle) toggle->onValueChanged.Add(std::move(callback));
}

void SetCallback(const Ref<Slider>& slider, Delegate<float> callback) {
  if (slider) slider->onValueChanged.Add(std::move(callback));
}

void SetPointerUp(const Ref<Slider>& slider, Delegate<const PointerEvent&> callback) {
  if (slider) TriggerOf(*slider)->onPointerUp.Add(std::move(callback));
}

void SetSelect(const Ref<OptionList>& dropdown, Delegate<> callback) {
  if (dropdown) TriggerOf(*dropdown)->onSelect.Add(std::move(callback));
}

void SetTouch(const Ref<OptionList>& dropdown, Delegate<const PointerEvent&> callback) {
  if (dropdown) TriggerOf(*dropdown)->onPointerUp.Add(std::move(callback));
}

}  // namespace Ozzet::OzzetUIExt
