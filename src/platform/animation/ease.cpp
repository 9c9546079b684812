#include "platform/animation/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "platform/math/math.h"

inline namespace Engine {

float Eased(Ease ease, float fraction) {
  // The "In" form of each family, in the order of the enumeration. The other two forms mirror it.
  constexpr float (*kFamilies[])(const float&) = {glm::sineEaseIn, glm::quadraticEaseIn, glm::cubicEaseIn,
                                                  glm::backEaseIn, glm::elasticEaseIn,   glm::bounceEaseIn};
  if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) return Clamp01(fraction);
  const auto [family, form] = std::div(static_cast<int>(ease) - static_cast<int>(Ease::InSine), 3);
  const auto in = kFamilies[family];
  if (form == 0) return in(fraction);
  if (form == 1) return 1 - in(1 - fraction);
  return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace Engine
