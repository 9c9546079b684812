#pragma once

#include "platform/scene/component.h"

namespace Vantel::UI::MainMenu {

/// The "new" badge of a page's tile.
class ColoringPageSelectButton final : public Component {
 public:
  static void Describe(Schema<ColoringPageSelectButton>& schema);

  void SetAsNew() { newOverlay->SetActive(true); }

 private:
  void OnCreated() override { newOverlay->SetActive(false); }

  Ref<SceneObject> newOverlay;
};

}  // namespace Vantel::UI::MainMenu
