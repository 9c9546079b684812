#pragma once

inline namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Exactly 0 at 0 and 1 at 1. Between them, "Back" and "Elastic" overshoot.
float Eased(Ease ease, float fraction);

}  // namespace Engine
