#pragma once

#include <map>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/scene/addon_room.h"
#include "worlds/lunavale/musicroom/music_controller.h"

namespace Vantel::Playset {
class StickerController;
}

namespace Vantel::Playset::Lunavale::MusicRoom {

/// The music room behind its padlocked door in the park.
class MusicRoomAddonController final : public PlaysetAddonController<MusicController> {
 public:
  static void Describe(Schema<MusicRoomAddonController>& schema) {}
  using PlaysetAddonController<MusicController>::ActivityController;

 private:
  void OnCreated() override;
};

class TappableInstrumentController;

/// An instrument standing in the room that plays one note of the key when tapped, at most once a second.
class TappableInstrument final : public TappableInteractable {
 public:
  static void Describe(Schema<TappableInstrument>& schema);

  void OnTapped() override;

  InstrumentType type = InstrumentType::none;
  Ref<TappableInstrumentController> controller;
  float timer = 3;  // seconds since its last note, counted up to 1

 private:
  void Update() override;
};

class TappableInstrumentController final : public Component {
 public:
  static void Describe(Schema<TappableInstrumentController>& schema) {}

  /// Gives every instrument of the room a new note of the key, by chance.
  void InitializeAudioSources(const std::array<int, kRows>& scale);
  void PlayNote(const TappableInstrument& instrument);

  const std::vector<std::pair<Ref<TappableInstrument>, Ref<AudioSource>>>& Instruments() const { return instruments; }

 private:
  void OnCreated() override;

  std::vector<std::pair<Ref<TappableInstrument>, Ref<AudioSource>>> instruments;
  InstrumentClipLoader clipLoader;
};

/// A page's instruments, each in its flat form and in its standing form.
struct SwappableMusicInstrument {
  static void Describe(Schema<SwappableMusicInstrument>& schema);
  Ref<SceneObject> Instrument2D, Instrument3D;
};

struct SwappableMusicInstrumentGroup {
  static void Describe(Schema<SwappableMusicInstrumentGroup>& schema);
  std::vector<SwappableMusicInstrument> Instruments;
};

/// Stands the page's instruments on the stage in their flat form; the others keep their standing form.
class MusicInstrumentSwapper final : public Component {
 public:
  static void Describe(Schema<MusicInstrumentSwapper>& schema);

  void ResetInstruments();
  void Show2DInstruments(int pageIndex);

 private:
  void Start() override { ResetInstruments(); }

  std::vector<SwappableMusicInstrumentGroup> InstrumentsPerPage;
  std::vector<Ref<Transform>> InstrumentPositions;
};

enum class StickerState : std::uint8_t { IDLE, CHEERING };

/// A stage spot whose sticker, when the child puts it there, wobbles to the music.
class MusicianSpot final : public Component {
 public:
  static void Describe(Schema<MusicianSpot>& schema);

  void Reset();
  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerLoadedInSlot(Ref<StickerController> loaded);
  void OnStickerRemoved();
  void Cheer(bool enable);
  void CheeringSticker(float frameTime);

  StickerState State() const { return state; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Ref<StickerController> sticker;
  Ref<SlotInteractable> Slot;
  StickerState state = StickerState::IDLE;
  Vec3 stickerRotation;
  float spinSpeed = 5, maxSpinRotation = 15, spinTime = 0, timeToPivot = 0.5f;
  Ref<ParticleSystem> confetti;
};

/// A spot on the Christmas tree of the stage for a sticker that hangs there as a bauble.
class BaubleSpot final : public Component {
 public:
  static void Describe(Schema<BaubleSpot>& schema);

  void Reset();
  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerLoadedInSlot(Ref<StickerController> loaded);
  void OnStickerRemoved();
  void CheeringSticker();

 private:
  void Start() override;
  void OnDestroyed() override;

  Ref<StickerController> sticker;
  Ref<SlotInteractable> Slot;
  Ref<AudioSourceAsset> audioSourceAsset;
};

}  // namespace Vantel::Playset::Lunavale::MusicRoom
