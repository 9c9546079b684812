/*
 * Checks a playset's file and reports what breaks the rules. Slots are checked in any file. If
 * there is a `CameraBounds`, the file is taken to hold a world, and its camera, its required
 * components and its layers are checked too. Otherwise each scene controller's record must allow
 * the world to come from elsewhere.
 */
#include "playset/scene/playset_rules.h"

#include <set>

#include "content/data/manifests.h"
#include "core/input/raycast_services.h"
#include "platform/base/names.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "playset/interactables/interactable.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/camera_intro_animation.h"
#include "playset/scene/playset_scene_controller.h"
#include "playset/stickers/playset_interaction.h"

namespace Vantel::Playset {
namespace {

constexpr char kRigTemplate[] = "playset/camerarig.prefab";
constexpr float kNarrowestScreen = 4.0f / 3, kWidestScreen = 20.0f / 9;

template <class T>
void RequireOne(SceneCheck& check) {
  const size_t count = check.Components<T>().size();
  if (count != 1) check.Report("a playset needs one {}, and this has {}", ShortTypeName(typeid(T)), count);
}

void CheckBox(SceneCheck& check, const CameraBounds& box) {
  // Equal limits pass, which gives a fixed angle or distance. After this report the method ends,
  // since the sums below need a sound box.
  if (box.fovMin <= 0 || box.fovMin > box.fovMax || box.nearOffset > box.farOffset) {
    return check.Report("the camera's box needs 0 < fovMin <= fovMax and nearOffset <= farOffset");
  }
  // The widest screen fills the width of the box at the shortest distance, so it is the hardest
  // case for the nearest view.
  if (box.FullWidthDistance(kWidestScreen) < box.nearOffset) {
    check.Report("at 20:9 even the nearest view is wider than the camera's rectSize");
  }
  // A narrow screen can move farthest back before its view is as wide as the box, so 4:3 gives the
  // highest view.
  const float farthest = std::min(box.farOffset, box.FullWidthDistance(kNarrowestScreen));
  // The tilt makes the halves above and below the axis unequal. At distance 10 with `fovMax` 60
  // and a tilt of 10, the height is 10 * (tan 20 + tan 40), about 12.03, against 11.55 without
  // tilt.
  const float height = farthest * (std::tan(glm::radians(box.fovMax / 2 - box.cameraTilt)) +
                                   std::tan(glm::radians(box.fovMax / 2 + box.cameraTilt)));
  if (height > box.rectSize.y && !Approximately(height, box.rectSize.y)) {
    check.Report("at 4:3 the farthest view is {:.2f} high, more than the camera's rectSize", height);
  }
}

void CheckWorld(SceneCheck& check, const CameraBounds& box) {
  RequireOne<CameraBounds>(check);
  RequireOne<CameraController>(check);
  RequireOne<CameraIntroAnimation>(check);
  RequireOne<RaycastService>(check);
  RequireOne<InteractableLayersSetup>(check);
  CheckBox(check, box);
  for (const Ref<CameraController>& camera : check.Components<CameraController>()) {
    if (camera->Object()->Parent() != box.Object() || !camera->GetComponent<Camera>()) {
      check.Report("the CameraController must lie on a camera that is a child of the CameraBounds");
    }
  }
  // The rig's own template is let off the layers below, as the colliders belong to the world it is
  // placed in.
  if (check.path == kRigTemplate) return;

  std::set<int> layers;
  for (const Ref<Collider>& collider : check.Components<Collider>()) layers.insert(collider->Object()->Layer());
  for (const char* layer : {"Ground", "Solid", "CameraTouchHitBox"}) {
    if (!layers.contains(FindLayer(layer).value())) check.Report("a playset needs a collider on the layer {}", layer);
  }
}

void CheckSlots(SceneCheck& check) {
  for (const Ref<Collider>& collider : check.Components<Collider>()) {
    const SceneObject& object = *collider->Object();
    // This is checked one way round: a slot on another layer is not reported.
    if (object.Layer() == LayerMaskIds::LayerMaskID::INTERACTABLE && !object.GetComponent<ISlotInteractable>()) {
      check.Report("{} lies on the layer Slots, but is no slot", object.Path());
    }
  }
  std::set<std::string> ids;
  for (const Ref<ISlotInteractable>& slot : check.Components<ISlotInteractable>()) {
    const std::string id = slot->GetSlotID();
    if (!std::ranges::all_of(id, isascii)) check.Report("the slot id \"{}\" is not ASCII", id);
    // Each repeat is reported, so three slots with one id give two reports. Two empty ids clash as
    // well.
    if (!ids.insert(id).second) check.Report("two slots have the id \"{}\"", id);
  }
}

/// A scene of one playset holds the world itself, unless the record says that it comes from a package.
void CheckWorldIsElsewhere(SceneCheck& check, const PlaysetSceneController& controller) {
  const auto playset = Data::PlaysetManifest::LoadEmbedded().Find(controller.PlaysetId());
  // This mirrors the test in `PlaysetSceneController::LoadPackage`: a scene is added from the
  // package just for a playset that has one and is not free. An unknown id is not reported here.
  if (playset && (playset->isFree || !playset->HasAddonScene)) check.Report("a playset needs a camera rig");
}

}  // namespace

void CheckPlayset(SceneCheck& check) {
  CheckSlots(check);
  const auto boxes = check.Components<CameraBounds>();
  if (!boxes.empty()) return CheckWorld(check, *boxes.front());
  for (const auto& controller : check.Components<PlaysetSceneController>()) CheckWorldIsElsewhere(check, *controller);
}

}  // namespace Vantel::Playset
