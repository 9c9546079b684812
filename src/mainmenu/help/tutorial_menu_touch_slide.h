#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::UI::MainMenu {

/// Turns the help pages beside it by a sideways swipe: one page for each press, however far the finger goes.
class TutorialMenuTouchSlide final : public Component {
 private:
  void Update() override;
  void OnDisabled() override { fingerBegin.reset(); }

  std::optional<Vec2> fingerBegin;  // of a press that has not acted yet
};

}  // namespace Vantel::UI::MainMenu
