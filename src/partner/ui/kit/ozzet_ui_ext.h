#pragma once

#include "platform/base/delegate.h"

inline namespace Engine {
class Button;
class OptionList;
class Slider;
class Toggle;
struct PointerEvent;
}  // namespace Engine

/// Binds controls. Each call adds one more listener, and does nothing for a control that is missing.
namespace Ozzet::OzzetUIExt {

void SetCallback(const Ref<Button>& btn, Delegate<> callback);
void SetCallback(const Ref<Toggle>& toggle, Delegate<bool> callback);
void SetCallback(const Ref<Slider>& slider, Delegate<float> callback);

// These three are heard also while the control is not interactable.
void SetPointerUp(const Ref<Slider>& slider, Delegate<const PointerEvent&> callback);
void SetSelect(const Ref<OptionList>& dropdown, Delegate<> callback);
void SetTouch(const Ref<OptionList>& dropdown, Delegate<const PointerEvent&> callback);

}  // namespace Ozzet::OzzetUIExt
