#pragma once

#include <deque>

#include "core/audio/audio_source_asset.h"
#include "platform/canvas/pointer_event.h"
#include "platform/graphics/material.h"
#include "platform/scene/template.h"
#include "playset/interactables/sticker_volumes.h"

inline namespace Engine {
class Camera;
class ParticleSystem;
class RenderTarget;
class Renderer;
}  // namespace Engine

// The lair's liquids: the cave pool that ripples round the stickers in it, the lava that bubbles under a finger, and
// the surfaces that scroll.

namespace Vantel::Playset::VexorsLair {

/// A pool whose water ripples round every sticker that stands in it. Each sticker inside carries a ring of ripple
/// particles on the layer "HiddenEffects", which only an orthographic camera over the pool draws, into the texture
/// that the water's "_RippleTex" reads: the first renderer of the pool's object or its children. A sticker that leaves
/// takes no ripples with it: they stay and fade.
class CavePool final : public TriggerableInteractable {
 public:
  static constexpr std::string_view ParticleName = "RippleParticles";
  static constexpr std::string_view AudioId = "PoolSplash";
  static constexpr int EffectTextureSize = 256;
  static constexpr std::string_view HiddenEffectsLayer = "HiddenEffects";
  static constexpr int InitialSystems = 30;

  /// Idle ripple systems, inactive under the pool. It grows by one, with a warning, whenever it runs dry.
  class ParticleSystemPool final {
   public:
    ParticleSystemPool(Shared<Template> stored, int initialCount, Ref<Transform> parent, Ref<CavePool> routineRunner,
                       std::string name);

    /// An active, playing system.
    Ref<ParticleSystem> Get();
    /// Leaves it where it is in the world, stops its emission, and takes it back once its last ripples are gone.
    void Release(const Ref<ParticleSystem>& particles);
    void ReturnToPool(const Ref<ParticleSystem>& particles);
    /// Destroys the idle systems; those on stickers are left alone.
    void Dispose();
    size_t IdleCount() const { return pool.size(); }

   private:
    Ref<ParticleSystem> CreateFromTemplate();

    Shared<Template> stored;
    Ref<Transform> parent;
    std::string particleName;
    Ref<CavePool> routineRunner;
    std::deque<Ref<ParticleSystem>> pool;
  };

  static void Describe(Schema<CavePool>& schema);

  const ParticleSystemPool& Pool() const { return *pool; }
  const Shared<RenderTarget>& RippleTexture() const { return rippleTex; }

 protected:
  void OnStickerTriggerBegin(const Ref<StickerController>& sticker) override;
  void OnStickerTriggerEnd(const Ref<StickerController>& sticker) override;

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void OnStickerRemoved(const std::string& stickerId, Ref<SceneObject> sticker);
  Task ReturnLater(Ref<ParticleSystem> particles, float seconds);

  Shared<Template> ParticlesTemplate;
  Ref<Camera> orthographicRippleCam;
  Shared<RenderTarget> rippleTex;
  Ref<AudioSourceAsset> audioAsset;
  std::unique_ptr<ParticleSystemPool> pool;
};

/// A lava surface that bubbles, with a looping sound, while a finger presses on it: from the press until the finger
/// lifts or slides off. It needs a collider on its own object.
class TouchableLava final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerExitHandler {
 public:
  static constexpr std::string_view AudioId = "LavaLoop";

  static void Describe(Schema<TouchableLava>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { StopBubbling(); }
  void OnPointerExit(const PointerEvent& event) override { StopBubbling(); }
  bool IsPressed() const { return doDraw; }

 private:
  void OnCreated() override;
  void OnDestroyed() override { StopBubbling(); }
  void StopBubbling();

  Ref<ParticleSystem> bubbles;  // moved under the finger at each press
  bool doDraw = false;
  std::string audioLoopId;
  Ref<AudioSourceAsset> audioAsset;
};

/// Scrolls its renderer's picture by feeding "_InputTime" a time that moves one texel of the texture, over `baseSpeed`,
/// in every frame, and wraps at 1.
class InputTimeShaderHelper final : public Component {
 public:
  static void Describe(Schema<InputTimeShaderHelper>& schema);

  Vec2 TimeValue() const { return {timeX, timeY}; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;

  std::string mainTextureName;  // empty for the main texture
  int baseSpeed = 2;
  Shared<Material> inputTimeMaterial;
  float timeX = 0, timeY = 0;
  PropertyId timeId = "";
  float textureWidth = 2048, textureHeight = 2048;
};

}  // namespace Vantel::Playset::VexorsLair
