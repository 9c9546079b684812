#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::UI::MainMenu {

/// Rocks and drifts to and fro about its place on a canvas, for ever.
class Sway final : public Component {
 public:
  static void Describe(Schema<Sway>& schema);

 private:
  void Update() override;

  float angle = 0;   // degrees to each side
  Vec2 distance;     // canvas units to each side
  float period = 3;  // seconds
  float phase = 0;   // 0..1
  float swing = 0;   // -1..1, as last applied
};

}  // namespace Vantel::UI::MainMenu
