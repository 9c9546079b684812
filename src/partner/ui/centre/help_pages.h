#pragma once

#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace Ozzet {

/// The help page's feedback form. What was typed stays until the support service has taken it.
class UIUserCenterComponentHelp final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponentHelp>& schema);
  void Init();

 private:
  void OnHelpSubmit();
  void OnAnswer(bool taken);
  void onWaitHelpSubmit() { mCanSumbit = true; }

  std::vector<Ref<Toggle>> ToggleHelp;  // the reasons; the last is told in the parent's own words
  std::vector<Ref<Text>> TextHelp;      // their labels
  Ref<InputField> InputContent, InputMail;
  Ref<Button> ButtonSubmit;
  bool mCanSumbit = true;
};

/// The about page: the version, and the partner's social channels.
class UIUserCenterComponentAboutUs final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponentAboutUs>& schema);
  void Init();

 private:
  Ref<Text> TextVersion;
  Ref<Button> ButtonWechat, ButtonFB;
};

}  // namespace Ozzet
