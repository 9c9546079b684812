/*
 * Asks a question and runs one of two stored actions. ShowMessage stores them, and the buttons or
 * the back key lead to OnOk or OnCancel, which run the matching action and then close the box.
 */
#include "partner/ui/kit/ozzet_message_box.h"

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

namespace Ozzet {

void OzzetMessageBoxComponent::Describe(Schema<OzzetMessageBoxComponent>& schema) {
  schema.Field("Message", &OzzetMessageBoxComponent::Message);
  schema.Field("ButtonOk", &OzzetMessageBoxComponent::ButtonOk);
  schema.Field("ButtonCancel", &OzzetMessageBoxComponent::ButtonCancel);
}

void OzzetMessageBox::Describe(Schema<OzzetMessageBox>& schema) {
  // The name that DoBack passes to InvokeOnceSoon.
  schema.Method("OnCancel", &OzzetMessageBox::OnCancel);
  schema.Method("DoBack", &OzzetMessageBox::DoBack);
}

void OzzetMessageBox::InitComponent() {
  mComponent = GetComponent<OzzetMessageBoxComponent>();
  SetCallback(mComponent->ButtonOk, {this, &OzzetMessageBox::OnOk});
  SetCallback(mComponent->ButtonCancel, {this, &OzzetMessageBox::OnCancel});
}

void OzzetMessageBox::ShowMessage(const std::string& msg, Delegate<> yes, Delegate<> no) {
  Show(true);
  mComponent->Message->SetText(msg);
  // Both are overwritten at each call, so an action left out replaces the earlier one with an
  // empty delegate.
  ActionOk = std::move(yes);
  ActionCancel = std::move(no);
}

void OzzetMessageBox::OnOk() {
  ActionOk();
  Close();
}

void OzzetMessageBox::OnCancel() {
  ActionCancel();
  Close();
}

}  // namespace Ozzet
