#pragma once

#include "core/dialogs/dialog_service_interface.h"
#include "ui/dialogs/modal_view.h"

inline namespace Engine {
class Text;
}

namespace Vantel::UI::Dialogs {

/// A text to read, or the loading overlay.
class DialogView : public ModalView {
 public:
  static void Describe(Schema<DialogView>& schema);

  void SetContent(const std::string& content);

 private:
  Ref<Text> textComponent;
};

class ErrorDialogView final : public DialogView {
 public:
  static void Describe(Schema<ErrorDialogView>& schema);

  void SetErrorCode(const std::string& errorCode);

 private:
  Ref<Text> errorCodeComponent;
};

/// A question. The back button gives the negative answer.
class UserDialogView final : public DialogView {
 public:
  static void Describe(Schema<UserDialogView>& schema);

  void Ask(Quorrin::UI::DialogButtonOptions options, Delegate<Quorrin::UI::DialogResult> onClosed);
  void PositiveButtonPressed() { Answer(true); }
  void NegativeButtonPressed() { Answer(false); }
  void CloseDialog() override { NegativeButtonPressed(); }

 private:
  void Answer(bool positive);

  Quorrin::UI::DialogButtonOptions buttons = Quorrin::UI::DialogButtonOptions::YesNo;
  Delegate<Quorrin::UI::DialogResult> onAnswered;
  Ref<SceneObject> positiveButton, negativeButton;  // each with a label inside
};

}  // namespace Vantel::UI::Dialogs
