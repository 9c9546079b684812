/*
 * Polls the escape key and passes a press to one listener at most. `Update` asks the overlays
 * while there are any and the ordinary listeners otherwise, so an overlay hides the whole stack
 * below it. Popping, and the clearing when a scene unloads, touch only `listeners`; overlays leave
 * through `RemoveListener`.
 */
#include "core/input/hardware_button_services.h"

#include <stdexcept>

#include "core/tutorial/tutorial.h"
#include "platform/base/names.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace Quorrin::Inputs {
namespace {

std::string NameOf(const Ref<IHardwareButtonListener>& listener) {
  // `typeid` on the target of a null pointer would throw `std::bad_typeid` in place of the
  // intended message.
  const IHardwareButtonListener* alive = listener.Get();
  return alive ? FullTypeName(typeid(*alive)) : "a destroyed listener";
}

}  // namespace

void HardwareButtonStack::RemoveListener(const Ref<IHardwareButtonListener>& listener) {
  std::erase(listeners, listener);
  std::erase(overlays, listener);
}

void HardwareButtonStack::Update() {
  const auto& stack = overlays.empty() ? listeners : overlays;
  if (stack.empty() || !Input::WasPressed(Key::Escape)) return;
  // `top` is a copy, as `BackButton` may take its listener out of the vector.
  if (const Ref<IHardwareButtonListener> top = stack.back()) top->BackButton();
}

Ref<IHardwareButtonListener> HardwareButtonStack::PopTop() {
  if (listeners.empty()) {
    throw std::logic_error("HardwareButtonService::PopListener - No listeners reside in the stack.");
  }
  const Ref<IHardwareButtonListener> top = listeners.back();
  listeners.pop_back();
  return top;
}

void HardwareButtonStack::ForgetListenersAtEveryUnload() {
  Scenes::Unloaded().Add({this, [this](const std::string&) { listeners.clear(); }});
}

void HardwareButtonService::PopListener(const Ref<IHardwareButtonListener>& listener) {
  const Ref<IHardwareButtonListener> top = PopTop();
  if (top == listener) return;
  throw std::logic_error(
      fmt::format("HardwareButtonService::PopListener - Expected {}, but popped {}.", NameOf(listener), NameOf(top)));
}

}  // namespace Quorrin::Inputs

namespace Ozzet::Inputs {

void OzzetHardwareButtonService::Update() {
  // Only the key is held back: listeners come and go as usual, and a press during the tutorial is
  // not made up for later.
  if (Tutorial::Tutorial::Get()->IsFinishedTutorial()) HardwareButtonStack::Update();
}

}  // namespace Ozzet::Inputs
