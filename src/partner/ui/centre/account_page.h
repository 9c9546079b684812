#pragma once

#include <optional>

#include "partner/core/ozzet_records.h"
#include "platform/base/delegate.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Button;
class InputField;
class OptionList;
class Text;
}  // namespace Engine

namespace Ozzet {

class ChildProfiles;
class PageRearrange;
class PageToggle;
class PannelResize;
struct PhoneArea;

/// The account page: binding a phone, linking a social account, and changing the password. A refusal leaves what was
/// typed.
class UIUserCenterComponentAccount final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponentAccount>& schema);

  void Init(Delegate<> onLogout);

  // What the account service's answers do.
  void ReflashAccountUI(const OzzetMember& member);
  void OnSendCodeSuccess();
  void ClearChangePassword();

 private:
  /// A social account's button, and whether its link is under way.
  struct SocialLink {
    static void Describe(Schema<SocialLink>& schema);

    Ref<Button> button;
    Ref<Text> caption;
    bool pending = false;
  };

  void OnEnabled() override { ResizeAccountUI(); }
  void OnToggleAccount() { ResizeAccountUI(); }
  void ResizeAccountUI();

  void initAreaCode();
  /// The chosen area when the typed number suits it. Otherwise null, after a hint.
  const PhoneArea* checkPhone() const;
  void OnCode();
  void coolDownCode();
  void OnBindPhone();
  void OnChangePassword();

  void Link(SocialLink& link, const std::string& method);
  void onSDKCallback(int code, const std::string& msg);
  void ShowAsLinked(const SocialLink& link) const;

  Ref<OptionList> DropdownArea;
  Ref<InputField> TextPhoneNumber, TextCode, TextPhonePassword;
  Ref<InputField> TextOldPassword, TextNewPassword, TextConfirmPassword;
  Ref<Text> TextCodeCD, TextAccountTitle, TextSocialTitle;
  Ref<Button> ButtonCode, ButtonBindPhone, ButtonChangePassword, ButtonLogout;
  Ref<SceneObject> UICode, UIPhonePassword, UIBind;  // the rows that go once a phone is bound
  SocialLink facebook, weChat;
  Ref<PageRearrange> RearrangeAccount;
  Ref<PannelResize> PannelAccount;
  Ref<PageToggle> ToggleSocial, TogglePassword;
  Ref<ChildProfiles> children;

  std::optional<OzzetMember> mMember;
  int mCD = 0;  // seconds until another code can be asked for
};

}  // namespace Ozzet
