#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/color.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Renderer;
struct SceneCheck;
}  // namespace Engine

// The racing place's lamps. Each tints the renderers of every object that carries its `materialTag`, by writing
// "_Color" and "_FakeShadowDirection" into their own materials. A lamp sounds "light_on" when it starts to change and
// "light_off" when it is done.

namespace Vantel::Playset::Grindale {

class GrindaleLightBase : public Component {
 public:
  friend void CheckRacingPlace(SceneCheck& check);

  static constexpr char SFXLightOnId[] = "light_on";
  static constexpr char SFXLightOffId[] = "light_off";

  static void Describe(Schema<GrindaleLightBase>& schema);

  virtual void TriggerLightEffect(Ref<SceneObject> tappedObject) = 0;
  /// Blends from the untinted colour to `lightColor`, and from no fake shadow to the full one, by t in 0..1.
  void SetLighting(const Color& lightColor, float t);

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void PlaySound(std::string_view id) const;
  /// Runs `SetLighting` over `flashTime`, from `from` to `to`, ending on `to`.
  Task Fade(Color color, float from, float to);

  std::vector<Ref<TappableInteractable>> triggers;
  Color defaultLightColor = kWhite;
  float flashTime = 0.15f;  // seconds of each fade
  std::string materialTag;
  Vec3 fakeShadowVector;  // at full tint
  bool isLighting = false;
  std::vector<Ref<Renderer>> renderers;
  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
};

/// Flashes the area in the next colour of its cycle and fades back. Taps during a flash are dropped.
class GrindaleLighting final : public GrindaleLightBase {
 public:
  friend void CheckRacingPlace(SceneCheck& check);

  static void Describe(Schema<GrindaleLighting>& schema);

  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;

 private:
  Task FlashLight(Color color);

  std::vector<Color> cyclingLightColors;
  int lightIndex = 0;
};

/// Fades the area to `lightColor` and leaves it there until the next tap fades it back. Its switches vanish while it
/// fades, so it must not stand on one of them: hiding its own object would end the fade and keep them hidden.
class GrindaleLightToggle final : public GrindaleLightBase {
 public:
  static void Describe(Schema<GrindaleLightToggle>& schema);

  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;
  bool IsLightLit() const { return isLightLit; }

 private:
  Task FlashLight(Color color);
  void ShowSwitches(bool shown) const;

  Color lightColor = kWhite;
  bool isLightLit = false;
};

/// A flood light that shows one look after another, one at a time, at each tap on any of its parts.
class FloodLightInteractable final : public Component {
 public:
  friend void CheckRacingPlace(SceneCheck& check);

  static void Describe(Schema<FloodLightInteractable>& schema);

  void OnTap();
  int Shown() const { return index; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<Ref<TappableInteractable>> tappableInteractables;
  std::vector<Ref<SceneObject>> swapObjects;
  int index = 0;
};

}  // namespace Vantel::Playset::Grindale
