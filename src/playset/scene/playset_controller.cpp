/*
 * Builds a playset's world in the shared scene and puts the child's stickers back into it. `Start`
 * takes the id from the navigation message, finds its record and runs `InitScene`, which opens the
 * save, instantiates the templates and hands the slots of the added props to the base class. The
 * overlay is initialized last. A scene with a `manualPrefabID` skips the message and the building,
 * and without a message or a record just the buttons appear.
 */
#include "playset/scene/playset_controller.h"

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/input/raycast_services.h"
#include "core/services/service_container.h"
#include "platform/assets/resources.h"
#include "platform/scene/schema.h"
#include "playset/interactables/interactable.h"
#include "playset/scene/playset_canvas_controller.h"
#include "playset/stickers/sticker_factory.h"
#include "ui/navigation/broadcasts.h"

namespace Vantel::Playset {

using namespace UI::Common;

namespace {

/// From the playset's package, or from the embedded resources. Throws when it is not there.
template <class T>
Shared<T> LoadPart(const Data::PlaysetData& playset, const std::string& path) {
  // A package is asked for the bare path. The embedded path is joined without a separator, so
  // `EmbeddedPath` must bring its own slash: "sets/a/" and "room" give "sets/a/room".
  const Shared<T> part =
      playset.IsAssetBundle()
          ? ServiceContainer::GetService<AssetBundles::IAssetManager>()->GetResource<T>(playset.AssetBundleName(), path)
          : Resources().Load<T>(playset.EmbeddedPath + path);
  if (!part) throw std::runtime_error(fmt::format("The playset [{}] lacks [{}]", playset.playsetID, path));
  return part;
}

}  // namespace

void InteractablePrefabs::Describe(Schema<InteractablePrefabs>& schema) {
  schema.Field("initInteractable", &InteractablePrefabs::initInteractable);
  schema.Field("prefabs", &InteractablePrefabs::prefabs);
}

void PlaysetController::Describe(Schema<PlaysetController>& schema) {
  schema.Field("manualPrefabID", &PlaysetController::manualPrefabID);
}

void PlaysetController::Start() {
  if (!manualPrefabID.empty()) return ManualInitScene();

  // Reading the message also clears it, so a later start needs a new one.
  const auto message = MessagingManagerHelper::TryGetMessageAndClear<PlaysetNavigationBroadcast>();
  const auto playset = message ? FindPlayset(message->prefabId) : nullptr;
  if (!playset) return ShowButtonsOnly();

  playsetPrefabID = playset->playsetID;
  StartAudio(*playset);
  RegisterService(playsetPrefabID);
  Guarded([&] { InitScene(*playset); });
  uiCanvasController->Initialize();
}

void PlaysetController::OnDestroyed() {
  // `RemoveGestureListeners` is called on the concrete class, so a service of another class is
  // left as it is.
  const auto service = ServiceContainer::GetService<Quorrin::Inputs::IInputRaycastService>();
  if (const auto rays = service.As<Core::Vantel_InputRaycastService>()) rays->RemoveGestureListeners();
}

void PlaysetController::InitScene(const Data::PlaysetData& playset) {
  Log::Info("Playset InitScene {}", playset.playsetID);
  // Open before the world is built, so that what its props add to the save goes into this playset's.
  const Data::SaveUnits units = Data::PlaysetSaveManager::Instance()->StartPlayset(playset.playsetID);
  Instantiate(LoadPart<Template>(playset, playset.playsetTemplate));
  if (!playset.baseTemplate.empty()) Instantiate(LoadPart<Template>(playset, playset.baseTemplate));
  std::vector<Ref<ISlotInteractable>> slots;
  if (!playset.interactableTemplates.empty()) {
    slots = AddProps(*LoadPart<InteractablePrefabs>(playset, playset.interactableTemplates));
  }

  // The scale is static and would carry over from the last playset, so it is set before the
  // stickers are built.
  StickerFactory::stickerScale = playset.StickerScale;
  RestoreStickers(units, slots);
  GiveBookToCamera();
  returnedFromColoring = RestoreCameraPosition();
}

void PlaysetController::ManualInitScene() {
  playsetPrefabID = manualPrefabID;
  RestoreStickers(manualPrefabID, {});
  GiveBookToCamera();
}

std::vector<Ref<ISlotInteractable>> PlaysetController::AddProps(const InteractablePrefabs& props) {
  std::vector<Ref<ISlotInteractable>> slots;
  // The props wake in a first pass and start in a second: with templates A and B, both are awake
  // before the first `OnStart`, which may therefore rely on either.
  for (const Shared<Template>& original : props.prefabs) {
    const Ref<SceneObject> object = Instantiate(original);
    if (props.initInteractable) {
      if (object->GetComponent<IInteractable>()) Log::Info("Interactable Object Init");
      for (const auto& prop : object->GetComponentsInChildren<IInteractable>()) Guarded([&] { prop->OnAwake(); });
    }
    std::ranges::copy(object->GetComponentsInChildren<ISlotInteractable>(), std::back_inserter(slots));
  }
  if (props.initInteractable) {
    for (const auto& prop : CollectInteractables()) Guarded([&] { prop->OnStart(); });
  }
  return slots;
}

void PlaysetController::OnStickerCreated(const Ref<StickerController>& sticker) {
  // Removal is set up before the listeners hear of the sticker. Stickers from the save get it in
  // `RestoreStickers` and do not trigger `stickerCreated`.
  AllowRemoval(sticker);
  stickerCreated.Trigger(sticker);
}

}  // namespace Vantel::Playset
