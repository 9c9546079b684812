#pragma once

#include <string>

#include "core/audio/audio_source_asset.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Template;
}

namespace Vantel::Playset::Lunavale {

/// A clock whose door opens at a tap on a spider who dances for six seconds to a disco loop under a turning ball. The
/// park's music is silent meanwhile, and a screen before the camera keeps other taps off the park.
class HalloweenClock final : public Component {
 public:
  static constexpr float ShowTime = 7;  // seconds, from the tap until the door is shut

  static void Describe(Schema<HalloweenClock>& schema);

  int ShowsRunning() const { return showsRunning; }

 private:
  void OnCreated() override;
  void OnTapped();
  void EndShow();

  Ref<Transform> clockDoor, spider, discoBall;
  Ref<TappableInteractable> trigger;
  Ref<AudioSourceAsset> audioSource;
  Ref<SceneObject> camera;    // the disco's lights, on during the show
  std::string colliderPath;   // the screen's template, inside the pack
  Shared<Template> collider;  // loaded at the first show
  int showsRunning = 0;

  // How the spider dances: the strength of each shake.
  float spiderScaleShake = 10, spiderRotationShake = 15, spiderPositionShake = 0.1f;
};

}  // namespace Vantel::Playset::Lunavale
