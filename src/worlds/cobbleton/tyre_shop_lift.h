#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Playset::Cobbleton {

enum class LiftState { UP, DOWN };

/// The tyre shop's lift, which an up and a down button send between two authored places. Both buttons are ignored
/// while it travels; a press still sounds and swaps the button lamps when the lift is already where it sends it.
class TyreShopLift final : public Component {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<TyreShopLift>& schema);

  LiftState State() const { return state; }
  bool IsMoving() const { return isMoving; }

  void OnUpTap();
  void OnDownTap();

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task MoveLift(LiftState direction);
  static void ShowLamp(const Ref<ParticleSystem>& lamp, bool shown);

  LiftState state = LiftState::DOWN;
  Ref<TappableInteractable> upButton, downButton;
  Ref<ParticleSystem> upLight, downLight;  // shown by activating their objects
  float timeToMove = 2;                    // seconds a travel
  Ref<Transform> lift;                     // moved in its parent's space
  Vec3 downPosition{}, upPosition{};
  bool isMoving = false;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::Cobbleton
