#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Vantel::UI::MainMenu {

/// Translates a term into the text beside it, when it is enabled and when it is told to.
class LocalizeByTermPopup final : public Component {
 public:
  static void Describe(Schema<LocalizeByTermPopup>& schema);
  void ForceLocalize();

 private:
  void OnEnabled() override { ForceLocalize(); }

  std::string termPopup;
};

}  // namespace Vantel::UI::MainMenu
