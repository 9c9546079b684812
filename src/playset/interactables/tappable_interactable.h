#pragma once

#include "platform/scene/component.h"
#include "playset/interactables/interactable.h"
#include "playset/interactables/raycast_target_events.h"

namespace Vantel::Playset {

class ITappableInteractableHighlight {
 public:
  virtual ~ITappableInteractableHighlight() = default;
  /// Hides the hint.
  virtual void OnTapped() = 0;
  /// Shows it again.
  virtual void ResetTriggers() = 0;
};

/// A prop that the child can press, drag on and tap; it needs a collider on its own object. An override calls the base
/// first, which raises the event.
class TappableInteractable : public Component, public RaycastTargetEvents, public IInteractable {
 public:
  static void Describe(Schema<TappableInteractable>& schema);

  void OnAwake() override {}
  void OnStart() override {}
  void OnPressed(const RaycastHit& hit) override;
  void OnReleased() override { onReleased.Trigger(Object()); }
  void OnTapped() override { onTapped.Trigger(Object()); }
  void OnDrag(const Ref<TouchInfo>& touchInfo) override { onDrag.Trigger(touchInfo); }

 protected:
  /// The hint, which goes at the first press. Files name its object as "highlightSceneObject".
  Ref<ITappableInteractableHighlight> highlight;
};

using Tappables = std::vector<Ref<TappableInteractable>>;

/// Calls the listener at every tap on any of them.
void ListenToTaps(const Tappables& triggers, const Delegate<>& listener);

/// Plays a named sound of the prop's own `AudioSourceAsset`, and gives the instance's name. A prop without one is
/// silent.
std::string PlayOwnSound(const Component& prop, std::string_view audioId);

/// A hint that shows until one of some props is tapped.
class TappableInteractableHighlight final : public Component, public ITappableInteractableHighlight {
 public:
  static void Describe(Schema<TappableInteractableHighlight>& schema);

  void OnTapped() override { Object()->SetActive(false); }
  void ResetTriggers() override { Object()->SetActive(true); }

 private:
  void Start() override;

  Tappables triggers;
};

/// Something that taps on other props set off.
class TriggerableObject : public Component {
 public:
  static void Describe(Schema<TriggerableObject>& schema);

  virtual void Trigger() = 0;

 protected:
  /// An override calls it first.
  void OnCreated() override;

  Tappables triggers;
  float cooldown = 0;  // seconds, within which taps are dropped

 private:
  void OnTapped();

  double lastTriggered = 0;
};

}  // namespace Vantel::Playset
