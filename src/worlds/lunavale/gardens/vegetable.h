#pragma once

#include "core/audio/audio_source_asset.h"
#include "core/events/event_slot.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Template;
}  // namespace Engine

namespace Vantel::Playset {
class TriggerableParticles;
class TriggerableSquash;
}  // namespace Vantel::Playset

namespace Vantel::Playset::Lunavale {

/// A vegetable in a garden bed. Each watering grows it one stage, at most once in `growthCooldown` seconds of game
/// time; fully grown, a tap on its triggers collects it. Its water collider lies on its own object, apart from the
/// colliders of its taps, which stay off while it grows.
class Vegetable final : public TriggerableObject {
 public:
  static constexpr float growthCooldown = 6.0f;  // seconds

  static void Describe(Schema<Vegetable>& schema);

  /// Levels run from -1 (a sprout with no stage shown) to the number of stages (fully grown). A level below 0, or a
  /// second growth within the cooldown, does nothing.
  void SetGrowthLevel(int level, bool triggerAudio);
  /// One level up, with its sound, unless it is fully grown.
  void Grow();
  void Trigger() override;
  void Collect();
  /// Back to a sprout.
  void Reset();

  int GrowthLevel() const { return growthStageIndex; }
  int FullGrowth() const { return static_cast<int>(growthStagePrefabs.size()); }
  bool IsFullyGrown() const { return growthStageIndex >= FullGrowth(); }
  /// Empty for a plain vegetable; otherwise the page that it turns into.
  const std::string& StickerID() const { return stickerID; }
  Ref<SceneObject> View() const { return view; }
  /// Taps on it start nothing from now on.
  void SetLeaving() { leaving = true; }

  IEventRegister<int>& LeveledUp() { return leveledUp; }
  IEventRegister<>& FullyGrown() { return fullyGrown; }
  IEventRegister<>& Collected() { return collected; }

 private:
  void Start() override;
  void SetTapsEnabled(bool enabled) const;

  Ref<SceneObject> view;
  std::vector<Shared<Template>> growthStagePrefabs, finalStagePrefabs;
  std::vector<Ref<TriggerableParticles>> growthParticles;  // one a level, from 0 to fully grown
  Ref<AudioSourceAsset> audioSource;
  std::string stickerID;

  int growthStageIndex = -1;
  std::optional<double> lastGrowth;  // game time
  bool leaving = false;
  EventSlot<int> leveledUp;
  EventSlot<> fullyGrown, collected;
};

/// The cart that collected vegetables drop into.
class VegetableCart final : public Component {
 public:
  static void Describe(Schema<VegetableCart>& schema);

  void DroppedIntoCart();
  const std::vector<Ref<Transform>>& DropPositions() const { return dropPositions; }

 private:
  Ref<TriggerableSquash> triggerableSquash;
  std::vector<Ref<Transform>> dropPositions;
};

}  // namespace Vantel::Playset::Lunavale
