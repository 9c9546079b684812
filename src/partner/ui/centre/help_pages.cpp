/*
 * Checks the feedback form, sends it through OzzetNetwork and holds back the next one for a while;
 * the about page completes its version label and wires its two channel buttons. A submission runs
 * from OnHelpSubmit through SendFeedback to OnAnswer. mCanSumbit is false from the send until
 * onWaitHelpSubmit sets it again, at once after a refusal and after SUBMIT_TIME when the feedback
 * was taken.
 */
#include "partner/ui/centre/help_pages.h"

#include "partner/core/ozzet_data.h"
#include "partner/net/ozzet_network.h"
#include "partner/ui/centre/hints.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/device/device.h"
#include "platform/device/native_bridge.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using Help = UIUserCenterComponentHelp;
using AboutUs = UIUserCenterComponentAboutUs;

constexpr float SUBMIT_TIME = 30;  // seconds between two submissions
constexpr int kChooseReasonText = 1712, kTooOftenText = 1713, kThanksText = 1714, kDescribeText = 1715;
constexpr int kNotSentText = 1716;

std::string SocialPage() { return Settings::Get("Ozzet.SocialPage"); }

void OnFacebook() { Device::OpenAddress(SocialPage()); }

/// Starts WeChat where the host has it.
void OnWechat() {
  using namespace NativeBridge;
  if (!Has(kActivity)) return;
  const NativeValue intent = Call(kActivity, "getLaunchIntentForPackage", {std::string("com.tencent.mm")});
  // Android gives null when it finds nothing to launch for the package, and startActivity must not
  // be handed a null intent.
  if (!std::holds_alternative<std::monostate>(intent)) Call(kActivity, "startActivity", {intent});
}

}  // namespace

void Help::Describe(Schema<Help>& schema) {
  schema.Field("ToggleHelp", &Help::ToggleHelp);
  schema.Field("TextHelp", &Help::TextHelp);
  schema.Field("InputContent", &Help::InputContent);
  schema.Field("InputMail", &Help::InputMail);
  schema.Field("ButtonSubmit", &Help::ButtonSubmit);
  // OnAnswer starts this method by name through Invoke, so the two strings must stay the same.
  schema.Method("onWaitHelpSubmit", &Help::onWaitHelpSubmit);
}

void Help::Init() { ButtonSubmit->onClick.Add({this, &Help::OnHelpSubmit}); }

void Help::OnHelpSubmit() {
  const auto chosen = std::ranges::find_if(ToggleHelp, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
  if (chosen == ToggleHelp.end()) return Hint(kChooseReasonText);
  const int reason = static_cast<int>(chosen - ToggleHelp.begin());
  // With five toggles the free reason is index 4, and 4 + 1 equals the size. For the other reasons
  // the content and the mail go out empty, whatever was typed.
  const bool isFreeText = reason + 1 == std::ssize(ToggleHelp);
  if (isFreeText && InputContent->GetText().empty()) return Hint(kDescribeText);
  if (!mCanSumbit) return Hint(kTooOftenText);
  if (!HintUnlessSent(OzzetNetwork::CheckNetwork())) return;

  mCanSumbit = false;
  // TextHelp needs a label for each toggle, since at() throws for a reason without one.
  const bool sent = OzzetNetwork::Get()->SendFeedback(reason, TextHelp.at(reason)->GetText(),
                                                      isFreeText ? InputContent->GetText() : "",
                                                      isFreeText ? InputMail->GetText() : "", {this, &Help::OnAnswer});
  // A call that did not go out is handled as a refusal, which lifts the lock again and keeps what
  // was typed.
  if (!sent) OnAnswer(false);
}

void Help::OnAnswer(bool taken) {
  Hint(taken ? kThanksText : kNotSentText);
  if (!taken) return onWaitHelpSubmit();
  InputContent->SetText({});
  InputMail->SetText({});
  for (const Ref<Toggle>& toggle : ToggleHelp) toggle->SetOn(false);
  Invoke("onWaitHelpSubmit", SUBMIT_TIME);
}

void AboutUs::Describe(Schema<AboutUs>& schema) {
  schema.Field("TextVersion", &AboutUs::TextVersion);
  schema.Field("ButtonWechat", &AboutUs::ButtonWechat);
  schema.Field("ButtonFB", &AboutUs::ButtonFB);
}

void AboutUs::Init() {
  // This appends to the text already in the label, so a second Init would show the version twice.
  TextVersion->SetText(TextVersion->GetText() + OzzetData::Version);
  ButtonWechat->onClick.Add(&OnWechat);
  ButtonFB->onClick.Add(&OnFacebook);
  ButtonFB->Object()->SetActive(!OzzetData::IsChinaVersion && !SocialPage().empty());
}

}  // namespace Ozzet
