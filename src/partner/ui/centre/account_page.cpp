#include "partner/ui/centre/account_page.h"

#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/core/ozzet_u.h"
#include "partner/net/ozzet_network.h"
#include "partner/ui/centre/child_profiles.h"
#include "partner/ui/centre/hints.h"
#include "partner/ui/centre/page_layout.h"
#include "partner/ui/centre/phone_number.h"
#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/option_list.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using OzzetTextConst::S;
using Page = UIUserCenterComponentAccount;

constexpr int kCodeCooldownSeconds = 180;
constexpr float kLinkBusySeconds = 3;
constexpr int kLinkedCode = 1801, kLastLinkErrorCode = 1899;

constexpr int kPhoneTitleText = 1303, kSocialTitleText = 1309, kLinkedText = 1336;
constexpr int kSendCodeText = 1306, kCodeExpiredText = 1331, kEnterCodeText = 1332, kEnterPasswordText = 1307;
constexpr int kEnterOldPasswordText = 1313, kEnterNewPasswordText = 1314, kConfirmPasswordText = 1334;
constexpr int kFacebookLinkedText = 1337, kWeChatLinkedText = 1338, kBindPhoneFirstText = 1339;

/// 0 when no area has that value.
int findAreaIndex(std::string_view PhoneArea::*member, std::string_view value) {
  const auto areas = PhoneAreas();
  const auto found = std::ranges::find(areas, value, member);
  return found == areas.end() ? 0 : static_cast<int>(found - areas.begin());
}

std::string LinkedTitle(int title) { return fmt::format("{} ({})", S(title), S(kLinkedText)); }

bool IsTvChannel() {
  const std::string tvChannel = Settings::Get("Ozzet.TvChannel");
  return !tvChannel.empty() && EqualsIgnoringCase(OzzetU::GetChannelName(), tvChannel);
}

}  // namespace

void Page::SocialLink::Describe(Schema<SocialLink>& schema) {
  schema.Field("button", &SocialLink::button);
  schema.Field("caption", &SocialLink::caption);
}

void Page::Describe(Schema<Page>& schema) {
  schema.Field("DropdownArea", &Page::DropdownArea);
  schema.Field("TextPhoneNumber", &Page::TextPhoneNumber);
  schema.Field("TextCode", &Page::TextCode);
  schema.Field("TextPhonePassword", &Page::TextPhonePassword);
  schema.Field("TextOldPassword", &Page::TextOldPassword);
  schema.Field("TextNewPassword", &Page::TextNewPassword);
  schema.Field("TextConfirmPassword", &Page::TextConfirmPassword);
  schema.Field("TextCodeCD", &Page::TextCodeCD);
  schema.Field("TextAccountTitle", &Page::TextAccountTitle);
  schema.Field("TextSocialTitle", &Page::TextSocialTitle);
  schema.Field("ButtonCode", &Page::ButtonCode);
  schema.Field("ButtonBindPhone", &Page::ButtonBindPhone);
  schema.Field("ButtonChangePassword", &Page::ButtonChangePassword);
  schema.Field("ButtonLogout", &Page::ButtonLogout);
  schema.Field("UICode", &Page::UICode);
  schema.Field("UIPhonePassword", &Page::UIPhonePassword);
  schema.Field("UIBind", &Page::UIBind);
  schema.Field("facebook", &Page::facebook);
  schema.Field("weChat", &Page::weChat);
  schema.Field("RearrangeAccount", &Page::RearrangeAccount);
  schema.Field("PannelAccount", &Page::PannelAccount);
  schema.Field("ToggleSocial", &Page::ToggleSocial);
  schema.Field("TogglePassword", &Page::TogglePassword);
  schema.Field("children", &Page::children);
  schema.Method("OnToggleAccount", &Page::OnToggleAccount);
  schema.Method("coolDownCode", &Page::coolDownCode);
}

void Page::Init(Delegate<> onLogout) {
  ButtonCode->onClick.Add({this, &Page::OnCode});
  ButtonBindPhone->onClick.Add({this, &Page::OnBindPhone});
  ButtonChangePassword->onClick.Add({this, &Page::OnChangePassword});
  ButtonLogout->onClick.Add(std::move(onLogout));
  facebook.button->onClick.Add({this, [this] { Link(facebook, "linkFB"); }});
  weChat.button->onClick.Add({this, [this] { Link(weChat, "linkWeChat"); }});
  OzzetSDKHandler::ExtMethodAnswered().Add({this, &Page::onSDKCallback});

  facebook.button->Object()->SetActive(!OzzetData::IsChinaVersion);
  weChat.button->Object()->SetActive(OzzetU::IsOzzetChannel());
  ButtonLogout->Object()->SetActive(!IsTvChannel());
  initAreaCode();
  ToggleSocial->OnToggle();
  TogglePassword->OnToggle();
  children->Init();
}

void Page::ReflashAccountUI(const OzzetMember& member) {
  mMember = member;
  if (!member.Phone.empty()) {
    CancelInvoke("coolDownCode");
    DropdownArea->SetValue(findAreaIndex(&PhoneArea::code, member.Area));
    DropdownArea->SetInteractable(false);
    TextPhoneNumber->SetText(member.Phone);
    TextPhoneNumber->SetInteractable(false);
    for (const Ref<SceneObject>& row : {UICode, UIPhonePassword, UIBind}) row->SetActive(false);
    TextAccountTitle->SetText(LinkedTitle(kPhoneTitleText));
    ResizeAccountUI();
  }
  if (!member.FBID.empty()) ShowAsLinked(facebook);
  if (!member.WeChatID.empty()) ShowAsLinked(weChat);
  children->setChildren(member.Children, member.KidIndex);
}

void Page::OnSendCodeSuccess() {
  mCD = kCodeCooldownSeconds;
  TextCodeCD->SetText(std::to_string(mCD));
  ButtonCode->SetInteractable(false);
  CancelInvoke("coolDownCode");
  InvokeRepeating("coolDownCode", 1, 1);
}

void Page::ClearChangePassword() {
  for (const Ref<InputField>& field : {TextOldPassword, TextNewPassword, TextConfirmPassword}) field->SetText({});
}

void Page::ResizeAccountUI() {
  if (!RearrangeAccount->Object()->IsActiveInHierarchy()) return;
  PannelAccount->OnResize();
  RearrangeAccount->OnRearrange();
}

void Page::initAreaCode() {
  std::vector<std::string> labels;
  for (const PhoneArea& area : PhoneAreas()) labels.push_back(S(area.label));
  DropdownArea->SetOptions(std::move(labels));
  if (OzzetData::IsChinaVersion) return;
  DropdownArea->SetValue(findAreaIndex(&PhoneArea::country, OzzetU::RunExtMethod("countryCode", "").Text));
}

const PhoneArea* Page::checkPhone() const {
  const PhoneArea& area = PhoneAreas()[DropdownArea->Value()];
  const std::optional<int> problem = PhoneProblem(area, TextPhoneNumber->GetText());
  if (problem) Hint(*problem);
  return problem ? nullptr : &area;
}

void Page::OnCode() {
  if (const PhoneArea* area = checkPhone()) {
    HintUnlessSent(OzzetNetwork::Get()->SendConfirmCode(TextPhoneNumber->GetText(), std::string(area->code)));
  }
}

void Page::coolDownCode() {
  if (--mCD > 0) return TextCodeCD->SetText(std::to_string(mCD));
  CancelInvoke("coolDownCode");
  ButtonCode->SetInteractable(true);
  TextCodeCD->SetText(S(kSendCodeText));
  Hint(kCodeExpiredText);
}

void Page::OnBindPhone() {
  if (TextCode->GetText().empty()) return Hint(kEnterCodeText);
  if (TextPhonePassword->GetText().empty()) return Hint(kEnterPasswordText);
  if (const PhoneArea* area = checkPhone()) {
    HintUnlessSent(OzzetNetwork::Get()->SendMyAccount(TextPhoneNumber->GetText(), TextCode->GetText(),
                                                      std::string(area->code), TextPhonePassword->GetText()));
  }
}

void Page::OnChangePassword() {
  if (!mMember || mMember->Phone.empty()) return Hint(kBindPhoneFirstText);
  if (TextOldPassword->GetText().empty()) return Hint(kEnterOldPasswordText);
  if (TextNewPassword->GetText().empty()) return Hint(kEnterNewPasswordText);
  if (TextNewPassword->GetText() != TextConfirmPassword->GetText()) return Hint(kConfirmPasswordText);
  HintUnlessSent(OzzetNetwork::Get()->SendChangePassword(TextOldPassword->GetText(), TextNewPassword->GetText(),
                                                         TextConfirmPassword->GetText()));
}

void Page::Link(SocialLink& link, const std::string& method) {
  facebook.pending = weChat.pending = false;
  link.pending = mMember.has_value();
  OzzetLoading::SetVisible(true);
  if (OzzetLoading::Visible()) OzzetLoading::Get()->SetAliveTime(kLinkBusySeconds);
  OzzetU::RunExtMethod(method, "");
}

void Page::onSDKCallback(int code, const std::string& msg) {
  OzzetLoading::SetVisible(false);
  if (code < kLinkedCode || code > kLastLinkErrorCode) return;

  if (code == kLinkedCode) {
    if (!facebook.pending && !weChat.pending) return;
    ShowAsLinked(facebook.pending ? facebook : weChat);
    Hint(facebook.pending ? kFacebookLinkedText : kWeChatLinkedText);
  } else if (const Ref<OzzetHint> hint = msg.empty() ? nullptr : OzzetHint::Get()) {
    // The native side cuts the message out of its JSON, and may leave the closing quote and brace on it.
    const bool hasTail = msg.size() >= 2 && msg[msg.size() - 2] == '"';
    hint->ShowHint(hasTail ? msg.substr(0, msg.size() - 2) : msg);
  }
  facebook.pending = weChat.pending = false;
}

void Page::ShowAsLinked(const SocialLink& link) const {
  link.button->SetInteractable(false);
  link.caption->SetText(S(kLinkedText));
  TextSocialTitle->SetText(LinkedTitle(kSocialTitleText));
}

}  // namespace Ozzet
