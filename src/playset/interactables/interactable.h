#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {
class Collider;
}

namespace Vantel::Playset {

/// A prop that takes part in the start of its playset.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  /// Before the saved stickers are restored. It can come twice, so it must do no harm the second time.
  virtual void OnAwake() = 0;
  /// After they are restored, and a frame before their slots hear of them.
  virtual void OnStart() = 0;
};

/// A place that takes one sticker. It lies on an object of the slot layer, with a collider.
class ISlotInteractable {
 public:
  virtual ~ISlotInteractable() = default;

  virtual Ref<Collider> CollisionMesh() const = 0;
  virtual void OnStickerLoadedInSlot(const Ref<SceneObject>& sticker) = 0;
  /// At the release, not when the sticker first snaps.
  virtual void OnStickerPlaced(const Ref<SceneObject>& sticker) = 0;
  /// Also when a dragged sticker only passed over.
  virtual void OnStickerRemoved() = 0;

  // How a sticker sits in it: an offset in the world, degrees, and a factor.
  virtual Vec3 GetOffset() const = 0;
  virtual Vec3 GetRotation() const = 0;
  virtual Vec3 GetScale() const = 0;
  /// Saves hold it, so a renamed or moved slot loses its sticker.
  virtual std::string GetSlotID() const = 0;
};

}  // namespace Vantel::Playset
