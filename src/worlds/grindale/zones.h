#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/scene/template.h"
#include "playset/interactables/sticker_volumes.h"

inline namespace Engine {
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

// Patches of ground that answer a sticker driving over them. Their colliders are triggers.

namespace Vantel::Playset::Grindale {

/// Leaves a trail of dust or spray behind each sticker that is moved across it, at the zone's trail height. The
/// trail template loops; a trail emits only while its sticker moves, and fades out after it leaves. A sticker that is
/// thrown away inside counts as having left.
class ParticleTriggerInteractable final : public TriggerableInteractable {
 public:
  friend void CheckRacingPlace(SceneCheck& check);

  static constexpr char SFXPlacementId[] = "placement_sound";

  struct StickerData {
    Ref<ParticleSystem> particles;
    Vec3 previousPosition;  // in the zone's space: where the trail was last moved from
  };

  static void Describe(Schema<ParticleTriggerInteractable>& schema);

  /// The trail of a sticker in the zone, or null.
  Ref<ParticleSystem> TrailOf(const Ref<StickerController>& sticker) const;
  size_t Count() const { return stickers.size(); }

 protected:
  void OnStickerTriggerBegin(const Ref<StickerController>& sticker) override;
  void OnStickerTriggerEnd(const Ref<StickerController>& sticker) override;

 private:
  struct Entry {
    Ref<StickerController> sticker;
    Ref<Transform> pose;
    StickerData data;
  };

  void OnCreated() override { audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>(); }
  void Update() override;
  void OnDestroyed() override { stickers.clear(); }
  Vec3 TrailPlace(const Transform& pose) const;
  static void Fade(const StickerData& trail);

  Shared<Template> particlesTemplate;
  float defaultEmissionRate = 50;  // particles a second while the sticker moves
  float defaultYPosition = 0;      // of the trail, in the zone's space
  std::vector<Entry> stickers;
  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
};

/// Bursts into particles where a sticker comes in.
class TriggerParticleExplosion final : public TriggerableInteractable {
 public:
  static void Describe(Schema<TriggerParticleExplosion>& schema);

 protected:
  void OnStickerTriggerBegin(const Ref<StickerController>& sticker) override;

 private:
  Shared<Template> particleExplosion;
};

}  // namespace Vantel::Playset::Grindale
