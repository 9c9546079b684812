#pragma once

#include "platform/base/ref.h"

namespace Quorrin::Inputs {

class IHardwareButtonListener {
 public:
  virtual ~IHardwareButtonListener() = default;
  virtual void BackButton() = 0;
};

/// Routes the back key to the listener that was pushed last, which stays until it pops itself.
class IHardwareButtonService {
 public:
  virtual ~IHardwareButtonService() = default;

  virtual void PushListener(const Ref<IHardwareButtonListener>& listener) = 0;
  /// Removes the top listener. Throws `std::logic_error` when there is none, as after a scene has unloaded.
  virtual void PopListener(const Ref<IHardwareButtonListener>& listener) = 0;
  /// For a window that lies over every scene and dialog: it comes before all pushed listeners, until `RemoveListener`.
  virtual void PushOverlay(const Ref<IHardwareButtonListener>& listener) = 0;
  /// Removes that listener wherever it lies, if it is there. For one that outlives scenes.
  virtual void RemoveListener(const Ref<IHardwareButtonListener>& listener) = 0;
};

}  // namespace Quorrin::Inputs
