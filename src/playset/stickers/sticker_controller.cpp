/*
 * Builds a sticker's parts and then relays engine callbacks, touches and save requests to them.
 * Init has to run before the other calls, because they use the parts and the collider unchecked;
 * only OnDestroyed allows for a missing touch part.
 */
#include "playset/stickers/sticker_controller.h"

#include "platform/physics/physics.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset {

void StickerController::Init(std::shared_ptr<Data::StickerData> record, std::shared_ptr<Data::PlaysetSaveUnit> unit,
                             Shared<Material> stickerMaterial, Shared<Material> customMirroredMaterial,
                             Ref<IStickerBook> stickerSelectMenu) {
  stickerData = std::move(record);
  saveUnit = std::move(unit);
  meshCollider = GetComponent<Collider>();
  interactableController = std::make_unique<StickerInteractableController>(*this);
  // The flip part reads the record's facing and dresses the drawn child as it is constructed, so
  // the record must be stored by now.
  flipController =
      std::make_unique<StickerFlipController>(*this, std::move(stickerMaterial), std::move(customMirroredMaterial));
  InitControllers();
  // The touch part exists only after InitControllers, which a subclass overrides to choose its
  // own.
  touchController->stickerSelectMenu = std::move(stickerSelectMenu);

  shadow = Object()->FindChild("Shadow");
  const Ref<Transform> shade = shadow->GetTransform();
  // The collider's width is in world units, so the sticker's own scale is divided out: a width of
  // 3 at scale 1.5 stretches the shadow by 2.
  shade->SetLocalScale(shade->LocalScale() * Vec3(GetWidth() / GetTransform()->LocalScale().x, 1, 1));
}

void StickerController::InitControllers() {
  transformController = std::make_unique<StickerTransformController>(*this);
  touchController = std::make_unique<StickerTouchController>(*this);
}

float StickerController::GetWidth() const { return meshCollider->WorldBounds().Size().x; }
float StickerController::GetHeight() const { return meshCollider->WorldBounds().Size().y; }
Bounds StickerController::WorldBounds() const { return meshCollider->WorldBounds(); }

bool StickerController::IsCollidingWithLayer(LayerMask layerMask) const {
  const Bounds box = meshCollider->WorldBounds();
  return !Physics::OverlapBox(box.Center(), box.Extents(), GetTransform()->Rotation(), layerMask).empty();
}

bool StickerController::MeshColliderEnabled() const { return meshCollider->IsEnabled(); }
void StickerController::SetMeshColliderEnabled(bool value) { meshCollider->SetEnabled(value); }

void StickerController::SavePlacement(std::optional<Data::StickerInstanceID> parent) {
  // This is relative to the transform's parent, so the figure must already hang on the parent that
  // is passed in.
  saveUnit->position = GetTransform()->LocalPosition();
  saveUnit->parentInstanceID = std::move(parent);
  saveUnit->facingDirection = flipController->CurrentDirection();
}

void StickerController::ThrowAway() { onRemoved.Raise(stickerData->stickerID, Object()); }

void StickerController::OnReleased() {
  touchController->OnReleased();
  OnDragEndCB();
}

void StickerController::Update() {
  // Touch goes before pose, so the pose update and the shadow see what the finger did in this
  // frame.
  touchController->Update();
  transformController->Update();
  shadow->SetActive(transformController->StandsOnGround());
}

void StickerController::OnDestroyed() {
  // Only the hold ends. Putting it down could throw it out of the save while its scene is merely unloading.
  if (touchController) touchController->LetGo();
}

}  // namespace Vantel::Playset
