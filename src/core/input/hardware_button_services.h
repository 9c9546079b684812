#pragma once

#include <vector>

#include "core/input/hardware_button.h"
#include "core/services/singleton.h"

namespace Quorrin::Inputs {

/// The stack of listeners that the three back-button services share.
class HardwareButtonStack : public Core::SingletonBase, public IHardwareButtonService {
 public:
  void PushListener(const Ref<IHardwareButtonListener>& listener) override { listeners.push_back(listener); }
  void PopListener(const Ref<IHardwareButtonListener>& listener) override { PopTop(); }
  void PushOverlay(const Ref<IHardwareButtonListener>& listener) override { overlays.push_back(listener); }
  void RemoveListener(const Ref<IHardwareButtonListener>& listener) override;

 protected:
  void Update() override;
  Ref<IHardwareButtonListener> PopTop();
  void ForgetListenersAtEveryUnload();

 private:
  std::vector<Ref<IHardwareButtonListener>> listeners, overlays;
};

/// Keeps its listeners across scenes, and insists that they leave in order.
class HardwareButtonService final : public Core::Singleton<HardwareButtonService, HardwareButtonStack> {
 public:
  /// Throws `std::logic_error`, after popping, when the top listener was another one.
  void PopListener(const Ref<IHardwareButtonListener>& listener) override;
};

}  // namespace Quorrin::Inputs

namespace Vantel::Inputs {

/// Forgets its listeners whenever a scene unloads.
class VantelHardwareButtonService final
    : public Quorrin::Core::Singleton<VantelHardwareButtonService, Quorrin::Inputs::HardwareButtonStack> {
 private:
  void OnInitialize() override { ForgetListenersAtEveryUnload(); }
};

}  // namespace Vantel::Inputs

namespace Ozzet::Inputs {

/// The registered one. It forgets its listeners whenever a scene unloads, and ignores the key during the tutorial.
class OzzetHardwareButtonService final
    : public Quorrin::Core::Singleton<OzzetHardwareButtonService, Quorrin::Inputs::HardwareButtonStack> {
 private:
  void OnInitialize() override { ForgetListenersAtEveryUnload(); }
  void Update() override;
};

}  // namespace Ozzet::Inputs
