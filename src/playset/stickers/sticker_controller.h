#pragma once

#include "content/data/playset_save_manager.h"
#include "platform/scene/event.h"
#include "playset/interactables/raycast_target_events.h"
#include "playset/stickers/sticker_flip_controller.h"
#include "playset/stickers/sticker_interactable_controller.h"
#include "playset/stickers/sticker_touch_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset {

/// A sticker standing in a playset. Its object has the collider and the pose, and its first child is what is drawn.
/// Four parts share the work and call each other through it.
class StickerController : public Component,
                          public RaycastTargetEvents,
                          public Input::IStickerRaycastTarget,
                          public Data::ISavedFigure {
 public:
  /// The factory calls it once. The mirrored material is none unless the page has a mirror mask.
  void Init(std::shared_ptr<Data::StickerData> stickerData, std::shared_ptr<Data::PlaysetSaveUnit> saveUnit,
            Shared<Material> stickerMaterial, Shared<Material> customMirroredMaterial,
            Ref<IStickerBook> stickerSelectMenu);

  StickerTransformController& TransformController() const { return *transformController; }
  StickerInteractableController& InteractableController() const { return *interactableController; }
  StickerTouchController& TouchController() const { return *touchController; }
  StickerFlipController& FlipController() const { return *flipController; }
  const std::shared_ptr<Data::StickerData>& StickerData() const { return stickerData; }
  std::shared_ptr<Data::PlaysetSaveUnit> SaveData() const override { return saveUnit; }
  Ref<SceneObject> RendererObject() const { return Object()->Child(0); }

  // In world units.
  float GetWidth() const;
  float GetHeight() const;
  Bounds WorldBounds() const;
  /// Whether the box around it overlaps a collider of those layers.
  bool IsCollidingWithLayer(LayerMask layerMask) const;
  bool MeshColliderEnabled() const;
  void SetMeshColliderEnabled(bool value);

  /// Writes its place and facing into the save, as standing on the ground or on another figure.
  void SavePlacement(std::optional<Data::StickerInstanceID> parent = {});
  /// Raises `onRemoved`.
  void ThrowAway();

  void OnPressed(const RaycastHit& hit) override { touchController->OnPressed(); }
  void OnReleased() override;
  void OnTapped() override { touchController->OnTapped(); }
  void OnDrag(const Ref<TouchInfo>& touchInfo) override { touchController->OnDrag(touchInfo); }

  /// With its id and object, at a double tap or when a drop finds no ground. A listener does the removing.
  Event<const std::string&, Ref<SceneObject>> onRemoved;
  /// After every release.
  Delegate<> OnDragEndCB;

 protected:
  virtual void InitControllers();

  std::unique_ptr<StickerTransformController> transformController;
  std::unique_ptr<StickerTouchController> touchController;

 private:
  void Update() override;
  void OnDestroyed() override;

  std::unique_ptr<StickerInteractableController> interactableController;
  std::unique_ptr<StickerFlipController> flipController;
  std::shared_ptr<Data::StickerData> stickerData;
  std::shared_ptr<Data::PlaysetSaveUnit> saveUnit;
  Ref<Collider> meshCollider;
  Ref<SceneObject> shadow;
};

}  // namespace Vantel::Playset
