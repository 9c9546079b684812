#pragma once

#include "platform/graphics/renderer.h"
#include "worlds/carnival/gallery/dart.h"
#include "worlds/kit/plane_touch_drag.h"

namespace Vantel::UI::Playset {
class PlaysetCanvasController;
}

namespace Vantel::Playset::BrambelCarnival {

/// A turret that the child swings by its back end, and that fires a dart when the finger lifts. Three shots finish
/// step 13 of the tutorial.
class OrbquestBlaster final : public PlaneTouchDrag {
 public:
  static void Describe(Schema<OrbquestBlaster>& schema);

 private:
  Plane TouchPlane() const override;
  void StartDrag(const Vec3& initialTouchPosition) override { DismissHint(); }
  void UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition, const Vec3& currentWorldPosition) override;
  void EndDrag() override;
  void Update() override;

  void CountTutorialShot();
  Task NextTutorialState();

  Ref<OrbquestDart> dartTemplate;
  Vec3 dartGunOffset;    // the muzzle, in the gun's space
  float dartForce = 10;  // for one fixed step
  Ref<Renderer> lightsRenderer;
  float lightFadeSpeed = 2;  // a second
  Ref<Transform> gunTransform;
  Vec2 currentRotation, maxAngle;                              // the gun's pitch and the turret's yaw, in degrees
  float turnSpeed = 1;                                         // its square is the degrees for an inch of dragging
  Ref<UI::Playset::PlaysetCanvasController> canvasController;  // optional
  int tutorialShotTimer = 3;                                   // shots to go

  float lightAmount = 0;
  TaskHandle advancingTutorial;
};

}  // namespace Vantel::Playset::BrambelCarnival
