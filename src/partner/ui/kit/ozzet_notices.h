#pragma once

#include "partner/ui/kit/ozzet_ui_base.h"

namespace Ozzet {

class OzzetNoticeComponent final : public Component {
 public:
  static void Describe(Schema<OzzetNoticeComponent>& schema);

  Ref<Text> Message;
  Ref<Button> CloseBtn;
};

/// The support service's notice.
class OzzetNotice final : public OzzetUIBase<OzzetNotice> {
 public:
  static void Describe(Schema<OzzetNotice>& schema);

  void ShowMessage(const std::string& msg, Delegate<> close = {});
  /// Runs the action, and then hides.
  void OnClose();
  void DoBack() { InvokeOnceSoon("OnClose"); }

 private:
  void InitComponent() override;

  Ref<OzzetNoticeComponent> mComponent;
  Delegate<> mActionClose;
};

class OzzetNoticeMessageBoxComponent final : public Component {
 public:
  static void Describe(Schema<OzzetNoticeMessageBoxComponent>& schema);

  Ref<Text> Title, Content;
  Ref<Button> Close;
};

/// A long text under a title.
class OzzetNoticeMessageBox final : public OzzetUIBase<OzzetNoticeMessageBox> {
 public:
  static void Describe(Schema<OzzetNoticeMessageBox>& schema);

  /// Without an action, that of the message before it stays.
  void ShowMessage(const std::string& title, const std::string& content, Delegate<> close = {});
  /// Hides, and then runs the action.
  void OnClose();

 private:
  void InitComponent() override;

  Ref<OzzetNoticeMessageBoxComponent> mComponent;
  Delegate<> mCloseAction;
};

}  // namespace Ozzet
