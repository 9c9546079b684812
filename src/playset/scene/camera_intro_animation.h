#pragma once

#include "core/events/event_slot.h"
#include "platform/math/curve.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::UI::Playset {
class PlaysetCanvasController;
}

namespace Vantel::Playset {

class CameraBounds;

/// The flight that shows a playset when it opens. A touch stops it, except in the tutorial, whose next step it begins.
class CameraIntroAnimation final : public Component {
 public:
  /// The positions are local to the camera's box, and are brought inside it.
  struct Movement {
    static void Describe(Schema<Movement>& schema);

    float duration = 0;  // seconds
    Curve curve = Curve::EaseInOut();
    Vec3 startPosition, endPosition;
  };

  static void Describe(Schema<CameraIntroAnimation>& schema);

  void StartAnimation();
  /// Puts the camera there in place of the flight.
  void SetCameraPosition(const Vec3& position);
  void PreventInterruption() { preventInterruption = true; }
  /// Once the camera has been put somewhere, as on the way back from colouring, the flight no longer runs.
  bool IsCameraPositionSet() const { return isCameraPositionSet; }

  /// Only for a flight that reached its end.
  IEventRegister<>& Finished() { return finished; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  Task Fly();
  void HandOverToTutorial();

  Ref<Transform> targetCamera;
  std::vector<Movement> movements;
  Ref<SceneObject> cameraBlocker;  // optional; shown during the tutorial's flight

  Ref<CameraBounds> bounds;
  Ref<UI::Playset::PlaysetCanvasController> canvasController;
  bool isCameraPositionSet = false;
  bool isTutorialBolckCamera = false;
  bool preventInterruption = false;
  EventSlot<> finished;
};

}  // namespace Vantel::Playset
