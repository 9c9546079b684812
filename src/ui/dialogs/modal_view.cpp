/*
 * Gives a dialog the back button on creation and takes it away once, on closing or on destruction,
 * whichever comes first. The two flags are swapped to false as they are tested, so a repeated call
 * does nothing.
 */
#include "ui/dialogs/modal_view.h"

#include "core/services/service_container.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::Dialogs {

using Quorrin::Inputs::IHardwareButtonService;

void ModalView::Describe(Schema<ModalView>& schema) { schema.Method("CloseDialog", &ModalView::CloseDialog); }

void ModalView::OnCreated() {
  const Ref<IHardwareButtonService> buttons = ServiceContainer::GetService<IHardwareButtonService>();
  // Without the service the flag stays false, and GiveUpBackButton() later has nothing to remove.
  if (!buttons) return;
  buttons->PushListener(this);
  isBackButtonListener = true;
}

void ModalView::CloseDialog() {
  if (userCanDismiss) Close();
}

void ModalView::Close() {
  if (!std::exchange(isOpen, false)) return;
  GiveUpBackButton();
  Destroy(Object());
  // Comes last, so a handler finds IsOpen() false.
  callback();
}

void ModalView::OnDestroyed() { GiveUpBackButton(); }

void ModalView::GiveUpBackButton() {
  // A scene load may have emptied the stack meanwhile, so the top entry need not be ours.
  if (!std::exchange(isBackButtonListener, false)) return;
  if (const auto buttons = ServiceContainer::GetService<IHardwareButtonService>()) buttons->RemoveListener(this);
}

}  // namespace Vantel::UI::Dialogs
