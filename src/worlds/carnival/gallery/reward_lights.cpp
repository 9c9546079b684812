/*
 * Sends a wave of brightness through four groups of bulbs, one group after another, for as long as
 * playRewardSequence is set. The flag is read only between rounds, so after a stop the remaining
 * groups still get their wave before the task ends.
 */
#include "worlds/carnival/gallery/reward_lights.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kWaveTime = 0.325f;  // seconds for one group
// Serves both as the extra brightness at the crest and as the reach of the light on either side of
// it.
constexpr float kWaveHeight = 0.1625f;
const PropertyId kIntensityId = "_Intensity";

}  // namespace

void OrbquestLightBase::Describe(Schema<OrbquestLightBase>& schema) {
  schema.Field("LeftLights", &OrbquestLightBase::LeftLights);
  schema.Field("MiddleLights", &OrbquestLightBase::MiddleLights);
  schema.Field("RightLights", &OrbquestLightBase::RightLights);
  schema.Field("FrontLights", &OrbquestLightBase::FrontLights);
}

void OrbquestLightBase::PlayRewardAnimationSequence() {
  playRewardSequence = true;
  StartTask(RewardAnimationSequence());
}

Task OrbquestLightBase::RewardAnimationSequence() {
  while (playRewardSequence) {
    co_await AnimateLights(LeftLights);
    co_await AnimateLights(MiddleLights);
    co_await AnimateLights(RightLights);
    co_await AnimateLights(FrontLights);
    co_await NextFrame();
  }
}

Task OrbquestLightBase::AnimateLights(Bulbs lights) {
  for (float time = 0; time <= kWaveTime; time += Time::Delta()) {
    for (size_t index = 0; index < lights.size(); ++index) {
      // The crest is at 2 * time - 0.1625, so it starts one reach before the first bulb and ends
      // one reach beyond the group. Of five bulbs, the one at index 2 sits at 0.13 and peaks at
      // 1.1625 when time is 0.14625. An empty group divides nothing and just takes up its time.
      const float fromCrest = std::abs(index * kWaveTime / lights.size() + kWaveHeight - 2 * time);
      lights[index]->Properties().SetFloat(kIntensityId, 1 + Clamp01(kWaveHeight - fromCrest));
    }
    co_await NextFrame();
  }
  // A slow frame can end the wave before it has left the last bulbs.
  for (const auto& light : lights) light->Properties().SetFloat(kIntensityId, 1);
}

}  // namespace Vantel::Playset::BrambelCarnival
