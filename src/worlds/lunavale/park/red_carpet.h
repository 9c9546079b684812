#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Vantel::Audio {
class AudioList;
}

// The red carpet: a sticker put on its start parades down it, hopping, swaying and spinning to a song of its world,
// while the stickers on the cheer spots beside it sway and throw confetti. At the end the star takes a free cheer spot.

namespace Vantel::Playset::Lunavale {

class CarpetSpot;
class CheerSpot;

/// A song for the stars of one world.
struct ParadeSong {
  static void Describe(Schema<ParadeSong>& schema);

  Shared<Audio::AudioList> song;
  std::string ipName;
};

/// The carpet: its spots, its songs and whether a parade is on.
class RedCarpet final : public TriggerableObject {
 public:
  enum class ParadeState { ON = 0, OFF = 1 };

  static void Describe(Schema<RedCarpet>& schema);

  void Trigger() override {}
  void StartParade();
  void EndParade();
  /// The first cheer spot whose slot is free, in order; none when all are taken.
  Ref<CheerSpot> GetEndCheerSpot() const;
  ParadeState State = ParadeState::OFF;

 private:
  void OnCreated() override;
  void Start() override;
  Task HideBlockerForRestoredStar();

  std::vector<Ref<CarpetSpot>> CarpetSpots;
  std::vector<Ref<CheerSpot>> CheerSpots;
  std::vector<ParadeSong> paradeSongs;
  Shared<Audio::AudioList> defaultParadeSong;
  Ref<SceneObject> CarpetSpotsBlocker;
};

/// A point of the carpet's path, and what the star does there.
class CarpetWayPoint final : public Component {
 public:
  enum class WayPointType { PIVOT = 0, STEP = 1, TWIRL = 2 };

  static void Describe(Schema<CarpetWayPoint>& schema);

  WayPointType Type = WayPointType::STEP;
};

/// Where a star starts its parade, and the parade itself.
class CarpetSpot final : public Component {
 public:
  enum class StickerState { SPINNING = 0, PIVOTING = 1, MOVING = 2, STEPPING = 3 };

  static constexpr float MinimumDanceSpeed = 1.0f;

  static void Describe(Schema<CarpetSpot>& schema);

  void OnStart(Ref<RedCarpet> carpet);
  /// The world of the star on the spot; empty without one.
  std::string GetStickerIP() const;
  const Ref<SlotInteractable>& GetSlot() const { return Slot; }
  StickerState GetState() const { return state; }
  /// The cheer spot that the star is on its way to, once the carpet is behind it.
  const Ref<CheerSpot>& GetEndSpot() const { return EndSpot; }

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerRemoved();
  void ResetDance();
  void Sway();
  void Twirl();
  Task ParadeDownTheCarpet();
  Task MoveSticker(float duration, Vec3 startPoint, Vec3 endPoint, Quat startRotation, Quat endRotation);
  void Settle(Ref<CheerSpot> spot);

  std::vector<Ref<CarpetWayPoint>> WayPoints;
  Color pathColor = Color(0, 0, 1);
  Ref<AudioSource> audio;
  Shared<AudioClip> SpinClip, CheerClip;
  Ref<SlotInteractable> Slot;
  Ref<CheerSpot> EndSpot;
  Ref<RedCarpet> Carpet;
  Ref<StickerController> sticker;
  float baseSpinSpeed = 0;
  float maxSpinRotation = 45;  // degrees
  StickerState state = StickerState::MOVING;
  float spinSpeed = 0, spinTime = 0, twirlTime = 0, accumTime = 0, timeToTwirl = 0, timeToPivot = 0;
  Vec3 stickerRotation{}, twirlStart{}, twirlEnd{};
  TaskHandle parade;
  bool subscribed = false;
  bool settling = false;  // the star takes itself off the carpet for its cheer spot
};

/// A place beside the carpet where a sticker cheers while a parade is on.
class CheerSpot final : public Component {
 public:
  enum class StickerState { IDLE = 0, CHEERING = 1 };

  static void Describe(Schema<CheerSpot>& schema);

  void OnStart(Ref<RedCarpet> carpet);
  void Cheer(bool enable);
  const Ref<SlotInteractable>& GetSlot() const { return Slot; }
  const Ref<StickerController>& GetSticker() const { return sticker; }
  StickerState GetState() const { return state; }

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerLoaded(Ref<StickerController> loaded);
  void OnStickerRemoved();
  void ResetSpot();

  Ref<StickerController> sticker;
  Ref<SlotInteractable> Slot;
  Ref<RedCarpet> carpet;
  StickerState state = StickerState::IDLE;
  Vec3 stickerRotation{};
  float accumTime = 0, spinTime = 0, spinSpeed = 5;
  float maxSpinRotation = 15;  // degrees
  float timeToPivot = 800;     // seconds
  Ref<ParticleSystem> confetti;
  Vec3 twirlStart{}, twirlEnd{};
  Shared<AudioClip> confettiClip;
  bool subscribed = false;
};

}  // namespace Vantel::Playset::Lunavale
