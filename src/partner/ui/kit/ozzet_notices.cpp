/*
 * Shows a text with a close button in two kinds of window, each of which stores an action to run
 * on closing. They differ in the order of hiding and acting, and in what a message without an
 * action does to the stored one.
 */
#include "partner/ui/kit/ozzet_notices.h"

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

namespace Ozzet {

void OzzetNoticeComponent::Describe(Schema<OzzetNoticeComponent>& schema) {
  schema.Field("Message", &OzzetNoticeComponent::Message);
  schema.Field("CloseBtn", &OzzetNoticeComponent::CloseBtn);
}

void OzzetNotice::Describe(Schema<OzzetNotice>& schema) {
  schema.Method("OnClose", &OzzetNotice::OnClose);
  schema.Method("DoBack", &OzzetNotice::DoBack);
}

void OzzetNotice::InitComponent() {
  mComponent = GetComponent<OzzetNoticeComponent>();
  SetCallback(mComponent->CloseBtn, {this, &OzzetNotice::OnClose});
}

void OzzetNotice::ShowMessage(const std::string& msg, Delegate<> close) {
  Show(true);
  mComponent->Message->SetText(msg);
  // Assigned even when empty, so the action of an earlier message does not outlive it.
  mActionClose = std::move(close);
}

void OzzetNotice::OnClose() {
  mActionClose();
  Close();
}

void OzzetNoticeMessageBoxComponent::Describe(Schema<OzzetNoticeMessageBoxComponent>& schema) {
  schema.Field("Title", &OzzetNoticeMessageBoxComponent::Title);
  schema.Field("Content", &OzzetNoticeMessageBoxComponent::Content);
  schema.Field("Close", &OzzetNoticeMessageBoxComponent::Close);
}

void OzzetNoticeMessageBox::Describe(Schema<OzzetNoticeMessageBox>& schema) {
  schema.Method("OnClose", &OzzetNoticeMessageBox::OnClose);
}

void OzzetNoticeMessageBox::InitComponent() {
  mComponent = GetComponent<OzzetNoticeMessageBoxComponent>();
  SetCallback(mComponent->Close, {this, &OzzetNoticeMessageBox::OnClose});
}

void OzzetNoticeMessageBox::ShowMessage(const std::string& title, const std::string& content, Delegate<> close) {
  Show(true);
  mComponent->Title->SetText(title);
  mComponent->Content->SetText(content);
  // If a message with an action is followed by one without, while the window is up, closing the
  // second runs the first one's action. Closing destroys the window, so the action does not pass
  // on to the next one.
  if (close) mCloseAction = std::move(close);
}

void OzzetNoticeMessageBox::OnClose() {
  // Close marks the window as destroyed, yet the object lasts until the end of the frame, so
  // mCloseAction can still be called. If that action shows another message through Get, it gets a
  // new window.
  Close();
  mCloseAction();
}

}  // namespace Ozzet
