#pragma once

#include "partner/ui/kit/ozzet_ui_base.h"

namespace Ozzet {

class OzzetMessageBoxComponent final : public Component {
 public:
  static void Describe(Schema<OzzetMessageBoxComponent>& schema);

  Ref<Text> Message;
  Ref<Button> ButtonOk, ButtonCancel;
};

/// A question with OK and Cancel. A second one takes the place of the first, with both its actions.
class OzzetMessageBox final : public OzzetUIBase<OzzetMessageBox> {
 public:
  static void Describe(Schema<OzzetMessageBox>& schema);

  void ShowMessage(const std::string& msg, Delegate<> yes = {}, Delegate<> no = {});
  void OnOk();
  void OnCancel();
  void DoBack() { InvokeOnceSoon("OnCancel"); }

 private:
  void InitComponent() override;

  Ref<OzzetMessageBoxComponent> mComponent;
  Delegate<> ActionOk, ActionCancel;
};

}  // namespace Ozzet
