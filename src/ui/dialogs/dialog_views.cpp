/*
 * Fills dialog views with text and turns the button presses of a user dialog into a DialogResult.
 * Describe names the fields and button methods for the schema, and the text components must be set
 * before SetContent or SetErrorCode is called. Ask stores the button option and the delegate,
 * which Answer later uses to pick and report the result.
 */
#include "ui/dialogs/dialog_views.h"

#include "core/dialogs/dialog_string.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::UI::Dialogs {

using namespace Quorrin::UI;

void DialogView::Describe(Schema<DialogView>& schema) { schema.Field("textComponent", &DialogView::textComponent); }

void DialogView::SetContent(const std::string& content) { textComponent->SetText(content); }

void ErrorDialogView::Describe(Schema<ErrorDialogView>& schema) {
  schema.Field("errorCodeComponent", &ErrorDialogView::errorCodeComponent);
}

void ErrorDialogView::SetErrorCode(const std::string& errorCode) { errorCodeComponent->SetText(errorCode); }

void UserDialogView::Describe(Schema<UserDialogView>& schema) {
  schema.Field("positiveButton", &UserDialogView::positiveButton);
  schema.Field("negativeButton", &UserDialogView::negativeButton);
  schema.Method("PositiveButtonPressed", &UserDialogView::PositiveButtonPressed);
  schema.Method("NegativeButtonPressed", &UserDialogView::NegativeButtonPressed);
}

void UserDialogView::Ask(DialogButtonOptions options, Delegate<DialogResult> onClosed) {
  buttons = options;
  onAnswered = std::move(onClosed);

  const auto label = [&](const std::string& positive, const std::string& negative) {
    positiveButton->GetComponentInChildren<Text>()->SetText(positive);
    negativeButton->GetComponentInChildren<Text>()->SetText(negative);
  };
  if (buttons == DialogButtonOptions::YesNo) {
    label(GetLocalisedString(DialogString::Yes), GetLocalisedString(DialogString::No));
  } else if (buttons == DialogButtonOptions::OkCancel) {
    label("Ok", "Cancel");
  } else if (buttons == DialogButtonOptions::NoYes) {
    // Only the places are swapped, so the positive button still answers Yes. A second call would
    // swap them back; ShowUserDialog asks once on a fresh view.
    const Vec3 positivePlace = positiveButton->GetTransform()->LocalPosition();
    positiveButton->GetTransform()->SetLocalPosition(negativeButton->GetTransform()->LocalPosition());
    negativeButton->GetTransform()->SetLocalPosition(positivePlace);
  }
}

void UserDialogView::Answer(bool positive) {
  // A press that arrives after the dialog has closed is ignored, so it does not report a second
  // answer.
  if (!IsOpen()) return;
  // Closing comes first, so the delegate can open another dialog without this one still in the
  // way.
  Close();
  if (buttons == DialogButtonOptions::YesNo || buttons == DialogButtonOptions::NoYes) {
    onAnswered(positive ? DialogResult::Yes : DialogResult::No);
  } else {
    onAnswered(positive ? DialogResult::Ok : DialogResult::Cancel);
  }
}

}  // namespace Vantel::UI::Dialogs
