#pragma once

#include <string>

#include "platform/scene/component.h"

inline namespace Engine {
class Text;
}

namespace Vantel::UI::MainMenu {

/// The caption of the help pages, inside their panel. It takes the current page's text whenever it is shown.
class TutorialMenuShowContent final : public Component {
 public:
  static void Describe(Schema<TutorialMenuShowContent>& schema);

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Ref<Text> ContentText;
  std::string localizeTermPath = "Tutorial/tutorial/content";  // The page's number follows, in two digits.
};

}  // namespace Vantel::UI::MainMenu
