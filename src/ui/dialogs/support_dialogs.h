#pragma once

#include "ui/dialogs/modal_view.h"

inline namespace Engine {
class Text;
}

namespace Vantel::UI::Dialogs {

/// Asks whether the app is enjoyed: yes leads to its store page, and no to support. However it is closed, it counts as
/// answered for good.
class GoToStoreReviewDialog final : public ModalView {
 public:
  static void Describe(Schema<GoToStoreReviewDialog>& schema);

  void OnYesButton();
  void OnNoButton();
  void CloseDialog() override;

 private:
  void OnCreated() override;

  Ref<Text> textTop, yesButtonText, noButtonText;
};

/// Shows the address of support, and opens the mail program on it.
class EmailSupportDialog final : public ModalView {
 public:
  static void Describe(Schema<EmailSupportDialog>& schema);

  void OnEmailTapped();

 private:
  void OnCreated() override;

  Ref<Text> textTop, emailAddress;
  Ref<SceneObject> emailButton;  // hidden while no address is set
};

}  // namespace Vantel::UI::Dialogs

/// Tells a parent how to reach us, or that this copy of the app names no address.
class ContactUsDialogView final : public Vantel::UI::Dialogs::ModalView {
 public:
  static void Describe(Schema<ContactUsDialogView>& schema);

 private:
  void OnCreated() override;

  Ref<Text> message;
};
