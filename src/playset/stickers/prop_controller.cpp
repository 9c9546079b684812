/*
 * Lets a prop be dragged through the depth of a scene and set down on other stickers.
 * StickerRaycastData samples the prop's outline once as offsets from its bottom centre. While
 * dragging, UpdatePosition casts rays through these points and brings the prop forward until
 * nothing covers it, noting what lies nearest behind it. DragEndTouch then makes that object the
 * carrier if it is a sticker.
 */
#include "playset/stickers/prop_controller.h"

#include "core/audio/audio_service_interface.h"
#include "platform/graphics/camera.h"
#include "platform/scene/transform.h"
#include "playset/stickers/playset_interaction.h"

namespace Vantel::Playset {
namespace {

namespace Layers = LayerMaskIds::LayerMaskID;

constexpr LayerMask kSurfaces = LayerMask::Of(Layers::STICKER, Layers::COLLIDES_WITH_STICKER, Layers::PLACEMENT_MESH);
constexpr int kPasses = 20;
constexpr float kSameDepth = 0.005f;

void SetChildLayers(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const Ref<SceneObject>& child : object.Children()) SetChildLayers(*child, layer);
}

}  // namespace

StickerRaycastData::StickerRaycastData(StickerController& sticker) {
  constexpr float kSpacing = 0.15f;
  constexpr float kRayLength = 10;
  constexpr int kOwnLayer = kLayerCount - 1;  // Other figures may stand at the same place while a playset is restored.

  SceneObject& object = *sticker.Object();
  const int layer = object.Layer();
  object.SetLayer(kOwnLayer);
  const Vec2 size(sticker.GetWidth(), sticker.GetHeight());
  // At least 2 each way, or the division by count - 1 below would be by zero. A prop of 0.5 by 0.2
  // gets 4 columns and 2 rows.
  const Int2 count = glm::max(Int2(glm::ceil(size / kSpacing)), 2);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec3 offset(size.x / 2 - size.x / (count.x - 1) * column, size.y / (count.y - 1) * row, 0);
      const Ray ray{object.GetTransform()->Position() + offset - kForward, kForward};
      // Only points where the ray meets the prop's own collider are kept, so empty corners don't
      // count as covered.
      if (Physics::Raycast(ray, kRayLength, LayerMask::Of(kOwnLayer))) wsRayOffsets.push_back(offset);
    }
  }
  // Put back at once, since touches and other rays find the prop by its layer.
  object.SetLayer(layer);
}

std::vector<Vec2> StickerRaycastData::GetRaysPositionsBasedOnBottomCenter(const Vec3& point) const {
  const Ref<Camera> camera = Camera::Main();
  std::vector<Vec2> positions;
  for (const Vec3& offset : wsRayOffsets) positions.emplace_back(camera->WorldToScreen(point + offset));
  return positions;
}

void PropTouchController::UpdatePosition() {
  const Vec2 finger = latestTouchInfo->currentPosition;
  const auto landing = CastFromScreen(finger + touchOffset, kSurfaces);
  if (!landing) return;

  // Whatever covers a part of the prop puts a wall at its own depth, and the finger carries the prop along that wall.
  Vec3 place = landing->point;
  float wallZ = std::numeric_limits<float>::max();
  // Each pass moves the prop up to the nearest thing before it. At depth 5 with a hit at 3, the
  // wall becomes 3 and the prop moves there; a next hit at 2.998 is within kSameDepth and ends the
  // search. The pass limit bounds the work per update.
  for (int pass = 0; pass < kPasses; ++pass) {
    const auto nearest = NearestBehindOutline(place, wallZ);
    lastHitObject = nearest ? nearest->object : nullptr;
    if (!nearest || place.z - nearest->point.z <= kSameDepth) break;

    wallZ = nearest->point.z;
    const Ray ray = Camera::Main()->ScreenRay(finger);
    const auto surface = CastFromScreen(finger, kSurfaces);
    const std::optional<float> toWall = Plane::Through(nearest->point, -kForward).Raycast(ray);
    // A real surface under the finger that is nearer than the wall wins over the wall's plane.
    if (surface && surface->point.z < wallZ) {
      place = surface->point;
    } else if (toWall) {
      place = ray.At(*toWall);
    }
  }
  MoveTo(place);
}

std::optional<RaycastHit> PropTouchController::NearestBehindOutline(const Vec3& place, float farthestZ) const {
  std::optional<RaycastHit> nearest;
  for (const Vec2& point : raycastData.GetRaysPositionsBasedOnBottomCenter(place)) {
    const auto hit = CastFromScreen(point, kSurfaces);
    // Hits behind the wall are passed over, with a little slack: for a wall at 3, a hit at 3.004
    // counts and one at 3.01 doesn't.
    if (hit && hit->point.z - kSameDepth <= farthestZ && (!nearest || hit->point.z < nearest->point.z)) nearest = hit;
  }
  return nearest;
}

void PropTouchController::DragEndTouch() {
  StickerTransformController& pose = sticker.TransformController();
  // A mere tap leaves a carried prop on its carrier.
  if (!IsDragging() && pose.HasParent()) return;

  // Taken and cleared, so that a later touch can't attach the prop to an old hit.
  const Ref<SceneObject> under = std::exchange(lastHitObject, nullptr);
  const Ref<StickerController> carrier = under ? under->GetComponent<StickerController>() : nullptr;
  if (!carrier) return StickerTouchController::DragEndTouch();
  pose.SetScaleCorrectParent(carrier->GetTransform());
  // The carrier's instance id goes into the save, so that the link can be found again.
  sticker.SavePlacement(carrier->SaveData()->instanceID);
  PlaySystemSFX(SystemSFX::Sticker_Prop_Place);
}

void PropTouchController::SetDraggingSticker(bool dragging) {
  StickerTouchController::SetDraggingSticker(dragging);
  // Off the sticker layer, the prop's own rays pass through it and through all that it carries.
  SetChildLayers(*sticker.Object(), dragging ? Layers::DEFAULT : Layers::STICKER);
  // A prop lifted off a carrier is freed from it, but one in an interactable keeps its parent
  // here.
  if (dragging && !sticker.InteractableController().IsInInteractable()) {
    sticker.TransformController().RemoveScaleCorrectParent();
  }
}

void PropController::InitControllers() {
  transformController = std::make_unique<StickerTransformController>(*this);
  transformController->Breathing = false;
  // This touch controller brings in the depth search and the carriers.
  touchController = std::make_unique<PropTouchController>(*this);
}

}  // namespace Vantel::Playset
