#pragma once

#include "platform/math/curve.h"
#include "platform/scene/schema.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/lunavale/kitchen/kitchen_menu.h"

inline namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

// What the kitchen's controller drives: the ingredients on the shelves, the pot, the dishes and the seats at the table.

namespace Vantel::Playset {
class SlotInteractable;
class StickerController;
class TriggerableAudioSourceAsset;
}  // namespace Vantel::Playset

namespace Vantel::Playset::Lunavale {

/// A squash, 1, is a short press towards `squashedValue`; a jiggle, 2, a longer swell about the rest scale by it.
struct SquashSettings {
  template <class T>
  static void DescribeSquash(Schema<T>& schema);

  Vec3 squashedValue{1.05f, 0.9f, 1.05f};
  float squashDuration = 0.1f, jiggleDuration = 1.6f;
  Curve squashAnimCurve, jiggleAnimCurve;
};

/// A tappable ingredient on a shelf. As a random parent it stands for one of its children, or for itself.
class IngredientObject final : public TappableInteractable, public SquashSettings {
 public:
  static void Describe(Schema<IngredientObject>& schema);

  void TriggerSquash(int animationType);
  /// Only the picture goes: the ingredient stays active and tappable.
  void Hide();
  void Show();
  void TriggerCustomSound();
  /// A still copy, as a decoration on a dish: it is no random parent, and takes no taps.
  void MakeDecoration();

  bool isStinky() const { return IsStinky(modifier); }
  const Vec3& RestPosition() const { return startPosition; }
  const Quat& RestRotation() const { return startRotation; }
  const Vec3& RestScale() const { return startScale; }

  Ingredients ingredientType = Ingredients::Stinky;
  DishModifier modifier = DishModifier::None;
  bool noBottom = false;  // It flies in tilted, and decorates no dish.
  bool randomIngredientParent = false;
  bool canTap = true;  // false while it is in the pot

 private:
  void Start() override;
  void TakeRestPose();
  void ChooseChild();

  Vec3 startPosition{}, startScale{1};
  TaskHandle squashing;
  Quat startRotation{};
  Ref<Renderer> meshRenderer;
  Ref<TriggerableAudioSourceAsset> audioTrigger;
};

/// A cooked dish on its way to the table, or on it.
class DishObject final : public TappableInteractable, public SquashSettings {
 public:
  static void Describe(Schema<DishObject>& schema);
  DishObject() { squashDuration = 0.3f; }

  void TriggerSquash(int animationType);
  bool isStinky() const { return IsStinky(modifier); }
  std::string name() const;

  Dishes dishType = Dishes::Burrito;
  DishModifier modifier = DishModifier::None;
  int stickerSlot = -1;  // the seat it landed at
  bool edible = false;

 private:
  TaskHandle squashing;
};

/// The pot: it rumbles more with every ingredient that drops in, and wobbles while it cooks.
class KitchenPotInteractable final : public TappableInteractable {
 public:
  static void Describe(Schema<KitchenPotInteractable>& schema);

  void AddIngredient();
  void Cook(bool isStinky);
  void ResetRotation();

  float RumbleStrength() const { return rumbleT; }

 private:
  void Start() override;
  Task Rumble();
  Task Cooking();

  Ref<ParticleSystem> poof, badPoof;
  Curve curve;
  Ref<Transform> thisTransform;
  float scaleOffset = 0, wobbleSpeed = 1;
  bool disableXWobble = false, disableYWobble = false, disableZWobble = false;
  float maxIngredients = 6;
  Vec3 startScale{0.7f};

  bool rumbling = false;
  float ingredientCount = 0, rumbleTimer = 0, rumbleT = 0;
  Vec3 startRot{}, startPos{};
  TaskHandle cooking;
};

/// A seat at the table: the sticker on it eats, watches another eat, and cheers.
class KitchenSlot final : public Component {
 public:
  enum class StickerState { IDLE, EATING, CHEERING };

  static void Describe(Schema<KitchenSlot>& schema);

  Task MunchCoroutine(bool isStinky);
  void WatchEating(const Ref<KitchenSlot>& eater, bool stinky);
  void Reset();
  void Munch(bool isStinky);
  void Cheer(bool enable);
  void ClearStickerFX();

  bool stickerOccupied() const;
  Ref<StickerController> SeatedSticker() const { return sticker; }
  Vec3 startScale() const { return def_stickerScale / 1.5f; }
  StickerState State() const { return state; }

  Ref<SlotInteractable> Slot;
  Ref<Transform> dishSlot;
  Ref<ParticleSystem> confetti;
  int slotIndex = 0;
  bool dishOccupied = false;
  DishModifier modifier = DishModifier::None;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;

  void OnStickerPlaced(Ref<StickerController> placed);
  void OnStickerLoadedInSlot(Ref<StickerController> placed);
  void OnStickerRemoved();
  Task Watch(Ref<KitchenSlot> eater, bool stinky);
  Task CheerFor(float seconds);
  Task ClearFX();
  void SetSeatedScale(const Vec3& factor) const;
  void PlayConfetti(bool on) const;

  Vec3 def_stickerScale{2, 2, 1};
  Ref<StickerController> sticker;
  StickerState state = StickerState::IDLE;
  float spinSpeed = 5, maxSpinRotation = 50, timeToPivot = 800;
  float accumTime = 0, spinTime = 0;
  Vec3 stickerRotation{};
  TaskHandle routine;
};

template <class T>
void SquashSettings::DescribeSquash(Schema<T>& schema) {
  schema.Field("squashedValue", &SquashSettings::squashedValue);
  schema.Field("squashDuration", &SquashSettings::squashDuration);
  schema.Field("jiggleDuration", &SquashSettings::jiggleDuration);
  schema.Field("squashAnimCurve", &SquashSettings::squashAnimCurve);
  schema.Field("jiggleAnimCurve", &SquashSettings::jiggleAnimCurve);
}

}  // namespace Vantel::Playset::Lunavale
