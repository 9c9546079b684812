#pragma once

#include <string>

#include "platform/scene/component.h"

inline namespace Engine {
class Image;
}
namespace Vantel::UI {
class CustomButtonState;
}

namespace Vantel::UI::MainMenu {

/// The portal of one playset, beside a `Button`.
class PlaysetButton final : public Component {
 public:
  static void Describe(Schema<PlaysetButton>& schema);

  /// Opens the portal, and has a tap run `onTap` with the playset's id and scene. It may be called again.
  void Init(Delegate<const std::string&, const std::string&> onTap);

  std::string playsetID;
  Ref<Image> playsetImage;  // its own, when it is left out

 private:
  void OnTap();

  std::string sceneName;  // empty for the shared playset scene
  Ref<CustomButtonState> playsetButtonState;
  Delegate<const std::string&, const std::string&> OnUnlockedTap;
};

}  // namespace Vantel::UI::MainMenu
