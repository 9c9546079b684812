/*
 * Turns a drag into aim and the lift of the finger into a shot. UpdateDrag changes currentRotation
 * alone, and Update copies it to the turret and the gun each frame, so anything else that turns
 * those two is overwritten. EndDrag takes a dart from the pool, places it at the muzzle, pushes it
 * and starts its time. It then counts the shot, and the last one that the tutorial step needs
 * starts a task that moves the tutorial on.
 */
#include "worlds/carnival/gallery/blaster.h"

#include "core/audio/audio_source_asset.h"
#include "core/tutorial/tutorial.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/playset_canvas_controller.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

constexpr float kTouchPlaneOffset = -0.6f;
// Used when the screen reports no density, which would otherwise make UpdateDrag divide by zero.
constexpr float kUsualDpi = 100;
constexpr float kTutorialPause = 0.7f;  // seconds in which the last dart lands
const PropertyId kLightPhaseId = "_LightPhase";

}  // namespace

void OrbquestBlaster::Describe(Schema<OrbquestBlaster>& schema) {
  schema.Field("dartTemplate", &OrbquestBlaster::dartTemplate);
  schema.Field("dartGunOffset", &OrbquestBlaster::dartGunOffset);
  schema.Field("dartForce", &OrbquestBlaster::dartForce);
  schema.Field("lightsRenderer", &OrbquestBlaster::lightsRenderer);
  schema.Field("lightFadeSpeed", &OrbquestBlaster::lightFadeSpeed);
  schema.Field("gunTransform", &OrbquestBlaster::gunTransform);
  schema.Field("currentRotation", &OrbquestBlaster::currentRotation);
  schema.Field("maxAngle", &OrbquestBlaster::maxAngle);
  schema.Field("turnSpeed", &OrbquestBlaster::turnSpeed);
  schema.Field("canvasController", &OrbquestBlaster::canvasController);
  schema.Field("tutorialShotTimer", &OrbquestBlaster::tutorialShotTimer);
}

Plane OrbquestBlaster::TouchPlane() const {
  // The sign of the turret's z makes no difference: at 5 or at -5 the distance is 5 - 0.6 = 4.4.
  return {-kForward, std::abs(GetTransform()->Position().z) + kTouchPlaneOffset};
}

void OrbquestBlaster::UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition,
                                 const Vec3& currentWorldPosition) {
  // Measuring in inches makes the same finger travel turn the gun equally far on screens of
  // different density.
  const Vec2 inches = touchInfo.deltaPosition / (Screen::Dpi() > 0 ? Screen::Dpi() : kUsualDpi);
  // Dragging up or down pitches the gun, and dragging sideways turns the turret. With a turnSpeed
  // of 3, an inch to the right changes the yaw by -9 degrees.
  const Vec2 turn = turnSpeed * turnSpeed * Vec2(inches.y, -inches.x);
  // Each axis has its own limit. Neither part of maxAngle may be negative, or the lower bound
  // would lie above the upper one.
  currentRotation = glm::clamp(currentRotation + turn, -maxAngle, maxAngle);
}

void OrbquestBlaster::EndDrag() {
  lightAmount = 1;
  GetComponent<AudioSourceAsset>()->Play("sfx_cv_orbquest_turret_01");

  const auto dart = dartTemplate->GetPooledInstance<OrbquestDart>();
  dart->GetTransform()->SetPosition(gunTransform->Position() + gunTransform->Rotation() * dartGunOffset);
  // The quarter turn about x lays the dart's tip, which is along its y axis, along the barrel.
  dart->GetTransform()->SetRotation(gunTransform->Rotation() * AngleAxis(90, kRight));
  dart->GetComponent<Rigidbody>()->AddForce(gunTransform->Forward() * dartForce);
  dart->TempDestroy();
  CountTutorialShot();
}

void OrbquestBlaster::Update() {
  GetTransform()->SetLocalEuler({0, currentRotation.y, 0});
  gunTransform->SetLocalEuler({currentRotation.x, 0, 0});
  // Written before it fades, so the first update after a shot shows the full 1. At the default
  // speed the flash is gone after half a second.
  lightsRenderer->OwnMaterial()->SetFloat(kLightPhaseId, lightAmount);
  lightAmount = std::max(lightAmount - lightFadeSpeed * Time::Delta(), 0.0f);
}

void OrbquestBlaster::CountTutorialShot() {
  if (!Tutorial::Get()->IsCurrentState(TutorialState::Step_13)) return;
  // From 3 the count goes to 2, 1 and 0, so the third shot gets past the first test. Further shots
  // during the pause pass it too, and the check for a running task keeps them from advancing the
  // tutorial twice.
  if (--tutorialShotTimer > 0 || !canvasController || advancingTutorial.IsRunning()) return;
  canvasController->SetCameraBlocker(true);
  advancingTutorial = StartTask(NextTutorialState());
}

Task OrbquestBlaster::NextTutorialState() {
  co_await RealSeconds(kTutorialPause);
  canvasController->SetTutorialMaskActive(TutorialState::Step_13, false);
  Tutorial::Get()->NextStep();
  canvasController->SetTutorialMaskActive(TutorialState::Step_14, true);
  // The blocker set in CountTutorialShot stays on until the mask of the next step is up.
  canvasController->SetCameraBlocker(false);
}

}  // namespace Vantel::Playset::BrambelCarnival
