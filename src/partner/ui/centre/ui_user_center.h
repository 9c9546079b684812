#pragma once

#include "partner/net/ozzet_network.h"
#include "partner/ui/kit/ozzet_ui_base.h"

inline namespace Engine {
class Toggle;
}

namespace Ozzet {

class UIUserCenterComponentAccount;
class UIUserCenterComponentNews;
class UIUserCenterComponentProtected;

class UIUserCenterComponent final : public Component {
 public:
  static void Describe(Schema<UIUserCenterComponent>& schema);

  Ref<Button> ButtonBack;
  Ref<SceneObject> PanelProtected, PanelAccount, PanelNews, PanelHelp, PanelAboutUs;
  std::vector<Ref<Toggle>> PageToggles;  // the template binds each tab to its panel
};

/// The parent centre, which `UIParentalLock` guards. No screen-time timer runs while it is open, and every opening
/// builds it anew. Each page's component does that page's work.
class UIUserCenter final : public OzzetUIBase<UIUserCenter>, public IAccountPages {
 public:
  static void Describe(Schema<UIUserCenter>& schema);

  void OpenPage(int index);
  /// Asks first. Leaving saves the screen-time settings and arms them.
  void OnClose();
  void DoBack() { InvokeOnceSoon("OnClose"); }
  /// Saves the screen-time settings, but does not arm them.
  void OnLogout();

  void ReflashAccountUI(const OzzetMember& member) override;
  void OnSendCodeSuccess() override;
  void ClearPasswordFields() override;
  void UpdateNews(const std::vector<TNews>& news) override;

 private:
  void InitComponent() override;
  void InitData() override;
  void OnShow() override;
  void Leave();

  Ref<UIUserCenterComponent> mComponent;
  Ref<UIUserCenterComponentProtected> mComProtected;
  Ref<UIUserCenterComponentAccount> mComAccount;
  Ref<UIUserCenterComponentNews> mComNews;
};

}  // namespace Ozzet
