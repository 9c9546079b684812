#pragma once

#include "core/events/event_slot.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"
#include "playset/scene/playset_controller_base.h"

namespace Vantel::Playset {

/// The props that a `PlaysetController` adds to a playset's world.
struct InteractablePrefabs final : DataAsset {
  static void Describe(Schema<InteractablePrefabs>& schema);

  /// Wakes these props, and then starts every prop of the scene.
  bool initInteractable = false;
  std::vector<Shared<Template>> prefabs;
};

/// Starts the shared playset scene: it builds the playset that was asked for from the templates of its record. The
/// props are started before the saved stickers are put back.
class PlaysetController final : public PlaysetControllerBase {
 public:
  static void Describe(Schema<PlaysetController>& schema);

  const std::string& PlaysetId() const { return playsetPrefabID; }
  /// For each sticker that comes out of the book.
  IEventRegister<Ref<StickerController>>& StickerCreated() { return stickerCreated; }

  bool returnedFromColoring = false;

 private:
  void Start() override;
  void OnDestroyed() override;

  void InitScene(const Data::PlaysetData& playset);
  void ManualInitScene();
  /// Gives their slots.
  static std::vector<Ref<ISlotInteractable>> AddProps(const InteractablePrefabs& props);

  void OnStickerCreated(const Ref<StickerController>& sticker) override;

  /// For a scene that holds its world already. Only its stickers are put back, and the overlay is not started.
  std::string manualPrefabID;

  std::string playsetPrefabID;
  EventSlot<Ref<StickerController>> stickerCreated;
};

}  // namespace Vantel::Playset
