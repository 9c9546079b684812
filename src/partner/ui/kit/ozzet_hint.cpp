/*
 * Runs two overlays that close themselves once their mTimer, lowered in each Update, reaches zero.
 * Both switch DestroyWhenHide off, so one window serves all showings.
 */
#include "partner/ui/kit/ozzet_hint.h"

#include "partner/ui/kit/ozzet_text_const.h"
#include "platform/base/time.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"

namespace Ozzet {

void OzzetHintComponent::Describe(Schema<OzzetHintComponent>& schema) {
  schema.Field("Hint", &OzzetHintComponent::Hint);
  schema.Method("OnClose", &OzzetHintComponent::OnClose);
}

// Switches the object off directly, without OzzetWindow::Close and its OnHide hook.
void OzzetHintComponent::OnClose() { Owner().SetActive(false); }

void OzzetHint::InitComponent() {
  mComponent = GetComponent<OzzetHintComponent>();
  DestroyWhenHide = false;
}

void OzzetHint::ShowHint(int textNo, float alive) { ShowHint(OzzetTextConst::S(textNo), alive); }

void OzzetHint::ShowHint(const std::string& text, float alive) {
  Show(true);
  mComponent->Hint->SetText(text);
  // After one call with 5 and one with 0, both toasts last 5 s. A call during a showing restarts
  // the countdown.
  if (alive > 0) mAliveTime = alive;
  mTimer = mAliveTime;
}

void OzzetHint::Update() {
  mTimer -= Time::Delta();
  if (mTimer <= 0) Close();
}

void OzzetLoading::Update() {
  mTimer -= Time::RealDelta();
  if (mTimer <= 0) Close();
}

}  // namespace Ozzet
