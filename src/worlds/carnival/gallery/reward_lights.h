#pragma once

#include "platform/graphics/renderer.h"

namespace Vantel::Playset::BrambelCarnival {

/// Four groups of bulbs, through which a wave of light runs while the gallery celebrates.
class OrbquestLightBase final : public Component {
 public:
  static void Describe(Schema<OrbquestLightBase>& schema);

  void PlayRewardAnimationSequence();
  /// The wave finishes its round.
  void StopRewardAnimationSequence() { playRewardSequence = false; }

 private:
  using Bulbs = std::vector<Ref<Renderer>>;

  Task RewardAnimationSequence();
  Task AnimateLights(Bulbs lights);

  Bulbs LeftLights, MiddleLights, RightLights, FrontLights;
  bool playRewardSequence = false;
};

}  // namespace Vantel::Playset::BrambelCarnival
