#pragma once

#include "core/input/hardware_button.h"
#include "platform/scene/component.h"

namespace Vantel::UI::Dialogs {

/// What all dialogs share: each has the back button from its creation until it closes, and closes once.
class ModalView : public Component, public Quorrin::Inputs::IHardwareButtonListener {
 public:
  static void Describe(Schema<ModalView>& schema);

  /// Closes it as the user would: not at all when it cannot be dismissed.
  virtual void CloseDialog();
  void BackButton() override { CloseDialog(); }
  /// Closes it in any case, calls the callback, and destroys it.
  void Close();
  bool IsOpen() const { return isOpen; }

  Delegate<> callback;
  bool userCanDismiss = true;

 protected:
  void OnCreated() override;

 private:
  void OnDestroyed() override;

  void GiveUpBackButton();

  bool isOpen = true;
  bool isBackButtonListener = false;
};

}  // namespace Vantel::UI::Dialogs
