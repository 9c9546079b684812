#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::UI {

/// Shows a drag, over and over: its rectangle waits, slides along a way, waits again and jumps back.
class DragHint final : public Component {
 public:
  static void Describe(Schema<DragHint>& schema);

 private:
  void Start() override;
  void Update() override;

  Vec2 way;            // canvas units
  float duration = 2;  // seconds for each round

  Vec2 origin;
  float time = 0;
};

}  // namespace Vantel::UI
