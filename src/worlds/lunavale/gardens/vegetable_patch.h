#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Collider;
class Template;
}  // namespace Engine

namespace Vantel::Playset {
class CameraController;
}  // namespace Vantel::Playset

namespace Vantel::Playset::Lunavale {

class Vegetable;
class VegetableCart;
class WateringCan;

/// What a garden keeps of one planting position.
struct VegetableInfo {
  std::string prefabPath;  // where its template loads from
  int growthLevel = -1;
};

struct VegetableCollection {
  std::vector<VegetableInfo> vegetableInfos;  // one a planting position, in their order

  /// Compact JSON, members in the order "prefabPath", "growthLevel".
  std::string ToJson() const;
  /// Unreadable text, or text of another shape, gives none.
  static std::optional<VegetableCollection> FromJson(std::string_view text);
};

/// A row of planting positions, each with a vegetable chosen by rarity, that the watering can grows. A plain vegetable
/// grown full is tapped into the cart; a sticker vegetable grown full becomes its page's sticker, placed in the
/// playset. The garden keeps its vegetables under its preference key, and writes them when it goes. What it reads back
/// it takes only as far as it fits: unreadable text starts afresh, entries beyond its positions are dropped, positions
/// beyond the entries are planted, a template that does not load is replaced, and a level past full growth is grown.
class VegetablePatch : public Component {
 public:
  static void Describe(Schema<VegetablePatch>& schema);

  void SpawnVegetable(int index);
  Shared<Template> GetVegetablePrefab() const;
  /// Three times in ten.
  static bool RareVegetagle();
  void UpdateVegetableLevel(int index, int level);
  void OnWatered(const Ref<Collider>& collider);
  void OnWateringCanSelected();
  Task MoveToCameraPosition(Ref<CameraController> camera);
  void OnVegetableFullyGrown(int index, const Ref<Vegetable>& vegetable);
  Task DelayedSpawnVegetable(int index, float delay);
  void DropIntoCart(int index, const Ref<Vegetable>& vegetable);
  Task DropIntoCartCoroutine(int index, Ref<Vegetable> vegetable);

  const VegetableCollection& Collection() const { return vegetableCollection; }
  /// The vegetable at each position; none where there is none.
  std::vector<Ref<Vegetable>> Vegetables() const;

 protected:
  /// How one garden differs from the others.
  struct Form {
    std::string_view key;
    std::string_view pathPrefix;  // of the templates of new entries
    std::string_view package;     // where stored templates load from; empty for the embedded resources
    std::string_view missingWarning;
    float turnAboutY;  // degrees either way
    bool logSpawns;
  };

  virtual const Form& GardenForm() const;
  void OnCreated() override;

  std::vector<Shared<Template>> vegetablePrefabs, rareVegetablePrefabs, veryRareVegetablePrefabs;

 private:
  void OnDestroyed() override;

  Shared<Template> LoadStored(const std::string& prefabPath) const;
  Ref<Vegetable> PlaceVegetable(const Shared<Template>& prefab, int index);
  void Listen(int index, const Ref<Vegetable>& vegetable);
  void GiveReward(int index, const Ref<Vegetable>& vegetable);
  void Store() const;

  Ref<WateringCan> wateringCan;
  std::vector<Ref<Transform>> vegetablePositions;
  Ref<AudioSourceAsset> audioSource;
  Ref<Transform> cameraPosition;
  Ref<VegetableCart> vegetableCart;
  VegetableCollection vegetableCollection;
  bool hasPlanted = false;  // A garden that never planted stores nothing.
  std::vector<Ref<Vegetable>> planted;
  TaskHandle cameraMove;
};

/// A garden whose vegetables come from a seasonal pack. Its lists name the templates in the pack's folder of
/// vegetables. It plants when it is made, or, on the visit that first fetches the pack, as soon as the pack is there.
class PackVegetablePatch : public VegetablePatch {
 public:
  static void Describe(Schema<PackVegetablePatch>& schema);

 protected:
  void OnCreated() override;

 private:
  bool PackIsThere() const;
  Task PlantOnceThePackIsThere();
  void Plant();

  std::vector<std::string> vegetableNames, rareVegetableNames, veryRareVegetableNames;
};

/// The winter form.
class WWVegetablePatch final : public PackVegetablePatch {
 protected:
  const Form& GardenForm() const override;
};

/// The Halloween form, which also logs what it plants.
class HalloweenVegetablePatch final : public PackVegetablePatch {
 protected:
  const Form& GardenForm() const override;
};

}  // namespace Vantel::Playset::Lunavale
