#pragma once

#include <string>
#include <vector>

#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}

// The way into the park: the arch that lights up with fireworks, and the locked gate to the castle lane, which opens
// once and for good.

namespace Vantel::Playset::Lunavale {

/// A locked gate with its key. The key opens it, and the opened gate is gone from then on; the closed door knocks.
class CastleGate final : public Component {
 public:
  static constexpr std::string_view GatesOpenedKey = "Vantel.Playset.Lunavale.GatesOpened";
  static constexpr double OpenedAfter = 9;  // seconds from the key's tap to the stored opening

  static void Describe(Schema<CastleGate>& schema);

  void OpenGate();
  void KnockDoor();
  void GatesOpened();

 private:
  void Start() override;
  Task Unlock();

  Ref<Animator> animator;
  Ref<TappableInteractable> keyInteractable, doorInteractable;
  Ref<Audio::AudioSourceAsset> audioSource;
  float wait1 = 0, wait2 = 0, wait3 = 0;  // seconds between the steps of the unlocking
  bool NewHandFlag = true;
  bool gateClosed = true;
  bool keyTapped = false;
  bool opened = false;  // the opening is stored
  std::string sparkle;  // the key's shimmer, while it plays
};

class ExteriorFireworks;

/// The entrance arch: it lights up and sets off the fireworks when the park opens, and again at a tap on one of its
/// props or for every sticker put on its star.
class TamberloArch final : public TriggerableObject {
 public:
  static void Describe(Schema<TamberloArch>& schema);

  void Trigger() override;

 private:
  void Start() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<StickerController> sticker) { Trigger(); }
  /// The star's hint shows again once it is free.
  void OnStickerRemoved();
  Task Intro();
  Task LightUp();

  Ref<Animator> animator;
  Ref<ExteriorFireworks> fireworks;
  std::vector<Ref<ParticleSystem>> archParticles;
  Ref<SlotInteractable> triggerslot;
  Ref<Audio::AudioSourceAsset> audioSource;
};

/// Fireworks over the park, each launched after a little wait of its own and followed by its bang.
class ExteriorFireworks final : public TriggerableObject {
 public:
  static constexpr std::string_view missileExplosionKey = "sfx_firework_background";
  static constexpr float BangAfter = 1.25f;  // seconds from a firework's start to its bang

  static void Describe(Schema<ExteriorFireworks>& schema);

  void Trigger() override;

 private:
  void OnCreated() override;
  Task Launch();
  Task Bang(float delay);

  float minWaitFireworks = 0.15f, maxWaitFireworks = 0.25f;  // seconds before a launch
  std::vector<Ref<ParticleSystem>> missiles;
  Ref<Audio::AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::Lunavale
