/*
 * Runs an add-on room as a toggle on its focus tap. OnFocus picks the direction and calls
 * OpenActivity or CloseActivity, which start the fade, the trigger's scaling and the camera's
 * flight as tasks side by side. The flag onFocus flips at once, while those tasks still have up to
 * about a second to run. FlyIn takes the camera from the player and FlyOut gives it back, so the
 * two must come in pairs.
 */
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"
#include "playset/interactables/interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/interactables/triggerable_effects.h"
#include "playset/scene/addon_room.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/playset_controller.h"

// How an add-on room opens and closes.

namespace Vantel::Playset {
namespace {

using Utils::DoActionForDuration;

// Longer than the one-second flight and the half-second fades, so at normal speed the tasks of one
// change have ended before the next change starts others on the same objects.
constexpr double kSecondsBetweenFocusChanges = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kOpenTriggerScale = 0.5f;
constexpr float kFlightOutDistance = 20;

}  // namespace

void AddonRoom::OnFocus() {
  if (Time::RealNow() - lastFocusChange < kSecondsBetweenFocusChanges) return;
  if (onFocus) {
    CloseActivity();
  } else if (!OpenActivity()) {
    // When the content can't be had nothing has changed, and since the time isn't noted either,
    // the next tap may try again at once.
    return;
  }
  onFocus = !onFocus;
  ShouldReopenRoom() = onFocus;
  lastFocusChange = Time::RealNow();
}

// Goes through OnFocus, so the two-second wait holds here too. The activity outlives the closing
// tap until the fade ends, hence the test of onFocus: a door that is already closing is passed
// over.
void AddonRoom::Leave(const Ref<SceneObject>& room) {
  for (const Ref<AddonRoom>& door : FindComponents<AddonRoom>()) {
    if (door->activity && door->activity == room && door->onFocus) return door->OnFocus();
  }
}

bool AddonRoom::OpenActivity() {
  const auto room =
      ServiceContainer::GetService<AssetBundles::IAssetManager>()->GetResource<Template>(bundleId, prefabPath);
  if (!room) return false;
  activity = Instantiate(room);
  if (const auto playset = FindComponent<PlaysetControllerBase>()) {
    // Closing destroys the room, so each opening has new slots, and the stickers that sat in the
    // old ones must be seated again.
    playset->PutBackSeatedStickers(activity->GetComponentsInChildren<ISlotInteractable>());
  }
  StartTask(FadeFront(false));
  StartTask(ScaleFocusTrigger(1, kOpenTriggerScale));
  if (openFX) openFX->Trigger();
  if (cameraPosition) StartTask(FlyIn());
  activityOpened.Trigger(bundleId);
  Log::Info("Addon Activity Opened {}", bundleId);
  return true;
}

void AddonRoom::CloseActivity() {
  // Opening ended by switching these off, and a fade on inactive objects would not be seen.
  for (const Ref<Renderer>& element : fadeElements) element->Object()->SetActive(true);
  StartTask(FadeFront(true));
  StartTask(ScaleFocusTrigger(kOpenTriggerScale, 1));
  if (closeFX) closeFX->Trigger();
  if (cameraPosition) StartTask(FlyOut());
  activityClosed.Trigger(bundleId);

  if (const auto playset = FindComponent<PlaysetController>()) {
    Log::Info("Addon Activity Closed {}", bundleId);
    Log::Info("Playset ID {}", playset->PlaysetId());
    Log::Info("Log Screen View {}_screen", AssetBundles::Utility::PlaysetAssetBundleName(playset->PlaysetId()));
  }
}

Task AddonRoom::FadeFront(bool visible) {
  co_await NextFrame();
  const auto fade = [&](float way) {
    for (const Ref<Renderer>& element : fadeElements) element->Properties().SetFloat("_Alpha", visible ? way : 1 - way);
  };
  co_await DoActionForDuration(kFadeSeconds, fade);
  if (visible) {
    // The room goes only now, when the front covers it again.
    Destroy(activity);
  } else {
    for (const Ref<Renderer>& element : fadeElements) element->Object()->SetActive(false);
  }
}

Task AddonRoom::ScaleFocusTrigger(float from, float to) {
  co_await NextFrame();
  const auto scale = [&](float way) { focusTrigger->GetTransform()->SetLocalScale(Vec3(Lerp(from, to, way))); };
  co_await DoActionForDuration(kFadeSeconds, scale);
}

Task AddonRoom::FlyIn() {
  const auto controller = FindComponent<CameraController>();
  controller->PauseTouchMovement();
  // The near limit is kept for FlyOut to restore. With the default of -25 the box reaches to a
  // local z of 25, behind the backdrop's plane.
  outsideNearOffset = std::exchange(controller->bounds->nearOffset, cameraFocusNearOffset);
  co_await NextFrame();

  const Ref<Camera> camera = controller->GetComponent<Camera>();
  const Vec3 start = camera->GetTransform()->Position();
  const float startFov = camera->fieldOfView;
  const auto fly = [&](float way) {
    camera->GetTransform()->SetPosition(Slerp(start, cameraPosition->Position(), way));
    camera->fieldOfView = Lerp(startFov, controller->bounds->fovMin, way);
  };
  co_await DoActionForDuration(kFlightSeconds, fly);
  camera->GetTransform()->SetPosition(cameraPosition->Position());
}

Task AddonRoom::FlyOut() {
  const auto controller = FindComponent<CameraController>();
  co_await NextFrame();

  const Ref<Transform> camera = controller->GetTransform();
  const Vec3 start = camera->Position();
  const auto fly = [&](float way) {
    // Backs away along z while x and y follow the camera's own: from a z of 5 the goal is -15.
    camera->SetPosition(Slerp(start, Vec3(Vec2(camera->Position()), start.z - kFlightOutDistance), way));
  };
  co_await DoActionForDuration(kFlightSeconds, fly);
  // The old limit must be back before touch resumes, as the controller's next Update clamps with
  // it. That Update also sets the field of view, which FlyIn had narrowed.
  controller->bounds->nearOffset = outsideNearOffset;
  controller->ResumeTouchMoevement();
}

}  // namespace Vantel::Playset
