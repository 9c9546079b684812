#pragma once

#include <utility>
#include <vector>

#include "core/input/gesture_service.h"
#include "platform/math/geometry.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/lunavale/winter/costume.h"

inline namespace Engine {
class Camera;
}

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset {
class TriggerableSquash;
}

namespace Vantel::Playset::Lunavale {

class SnowmanHuntSpawner;

/// The sack beside the snowman. A tap opens it, and what the snowman took off floats out to a display of six places
/// that its own camera shows over the park; a tap on a piece there puts it back on, and what it replaces takes its
/// place. While the sack is open, presses reach the display alone. A sack of more than six pieces shows the first six.
class SnowmanEquipInteraction final : public Component {
 public:
  static void Describe(Schema<SnowmanEquipInteraction>& schema);

  void OnTapped();
  void OnScreenPressed(Ref<Quorrin::Inputs::TouchInfo> touchInfo);
  void OnPieceTapped(CostumePiece* piece, Ref<SceneObject> previewObj, int posIdx);
  void MovePieceToSelectionPos(CostumePiece* piece, int posIdx, bool createRect);
  /// The smallest screen rectangle around the box as the camera sees it.
  static Rect GUIRectWithObject(const Bounds& bounds, const Camera& cam);

  bool InteractionActive() const { return interactionActive; }
  /// The places' rectangles that a press would take now, in the order they came.
  int TappableRectCount() const { return static_cast<int>(tappableRects.size()); }
  Snowman& TheSnowman() const;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnBagTapped(Ref<SceneObject>) { OnTapped(); }

  Task OpenBag();
  Task CloseBag();
  void Play(std::string_view audioId) const;
  void AddRect(const Ref<SceneObject>& marker);
  void PutOnDisplayLayer(const Ref<SceneObject>& object) const;

  Ref<SceneObject> bag;
  Ref<TappableInteractable> trigger;
  Ref<TriggerableSquash> squash;
  Ref<Audio::AudioSourceAsset> audioSource;
  Ref<Camera> snoCam;
  Ref<SceneObject> equipmentPivot;
  Shared<Template> tappableChildPfb;
  Shared<Template> collider;
  std::vector<Vec3> piecePositions{Vec3{7, 7, 0}, Vec3{0, 7, 0}, Vec3{-7, 7, 0},
                                   Vec3{7, 0, 0}, Vec3{0, 0, 0}, Vec3{-7, 0, 0}};

  Ref<SnowmanHuntSpawner> spawner;
  Ref<Quorrin::Inputs::IInputGestureService> gestures;
  bool interactionActive = false;
  Ref<SceneObject> mainCamCollider;
  std::vector<std::pair<Rect, Ref<TappableInteractable>>> tappableRects;
  TaskHandle moving;
};

}  // namespace Vantel::Playset::Lunavale
