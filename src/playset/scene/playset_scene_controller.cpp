/*
 * Starts a scene made for one playset, whose id is set in the scene itself. `OnCreated` finds the
 * record, loads the package if there is one and wakes the props. If the world lies in the package,
 * its scene is added behind a transition image and `OnLoadSceneComplete` goes on with the start.
 * Otherwise `Start` does. Both ways lead to `BeginSceneLoad`, which restores the stickers, starts
 * the props and then initializes the overlay.
 */
#include "playset/scene/playset_scene_controller.h"

#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "playset/interactables/interactable.h"
#include "playset/scene/playset_canvas_controller.h"
#include "playset/scene/sticker_select_menu_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"

namespace Vantel::Playset {

using namespace UI::Common;

namespace {

bool IsTutorialFinished() { return Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial(); }

}  // namespace

void PlaysetSceneController::Describe(Schema<PlaysetSceneController>& schema) {
  schema.Field("prefabId", &PlaysetSceneController::prefabId);
}

void PlaysetSceneController::OnCreated() {
  PlaysetControllerBase::OnCreated();
  RegisterService(prefabId);
  playset = FindPlayset(prefabId);
  if (!playset) return;
  if (playset->IsAssetBundle()) LoadPackage();
  WakeInteractables();
}

void PlaysetSceneController::Start() {
  if (!playset) {
    ShowButtonsOnly();
  } else if (!isAdditiveScene) {
    // For an added scene this waits for `OnLoadSceneComplete`, as the world's slots do not exist
    // yet.
    BeginSceneLoad();
  }
}

void PlaysetSceneController::LoadPackage() {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets) {
    Log::Error("PlaysetSceneController::InitScene - IAssetManager Not found");
    return;
  }
  const std::string package = AssetBundles::Utility::PlaysetAssetBundleName(prefabId);
  Log::Info("Loading the package {} for {}", package, prefabId);
  assets->LoadAssetBundle(package);
  if (!playset->HasAddonScene || playset->isFree) return;

  // The image and the flag are set before the request, so that they are right whenever the
  // callback comes.
  UIManagerService::Instance()->ShowTransitionImage(true);
  isAdditiveScene = true;
  AssetBundles::AssetBundleManager::Instance()->LoadSceneAsync(package + "_scene", LoadMode::Additive,
                                                               {this, &PlaysetSceneController::OnLoadSceneComplete});
}

void PlaysetSceneController::OnLoadSceneComplete(bool success, const std::string& message) {
  // The image goes away on failure too, or it would cover the buttons that offer the way out.
  UIManagerService::Instance()->ShowTransitionImage(false);
  if (success) {
    WakeInteractables();
    BeginSceneLoad();
  } else {
    Log::Error("PlaysetSceneController::OnLoadSceneComplete - Loading Additive Scene from bundle failed, with error{}",
               message);
    ShowButtonsOnly();
  }
}

void PlaysetSceneController::WakeInteractables() {
  // The search covers all loaded scenes, so the list is replaced, not extended. After an added
  // scene it holds the props of both.
  interactables = CollectInteractables();
  for (const Ref<IInteractable>& prop : interactables) Guarded([&] { prop->OnAwake(); });
}

void PlaysetSceneController::BeginSceneLoad() {
  StartAudio(*playset);
  // The playset is already known, so the message is thrown away unread. Left in place, it could be
  // taken by the next `PlaysetController`.
  MessagingManagerHelper::TryGetMessageAndClear<PlaysetNavigationBroadcast>();
  StickerFactory::stickerScale = playset->StickerScale;
  Guarded([&] { InitScene(); });
  for (const Ref<IInteractable>& prop : interactables) {
    // A prop may have been destroyed since it was woken. Here the props start after the stickers
    // are back, the reverse of `PlaysetController`.
    if (prop) Guarded([&] { prop->OnStart(); });
  }
  uiCanvasController->Initialize();
}

void PlaysetSceneController::InitScene() {
  // The tutorial begins in an empty playset. What the child placed there before, as in a profile whose preferences
  // were lost, waits in the save.
  RestoreStickers(prefabId, FindComponents<ISlotInteractable>(), /*setAside=*/!IsTutorialFinished());
  GiveBookToCamera();
  RestoreCameraPosition();
}

void PlaysetSceneController::OnStickerCreated(const Ref<StickerController>& sticker) {
  // During the tutorial a new sticker gets no removal handler, so it cannot be thrown away.
  if (IsTutorialFinished()) AllowRemoval(sticker);
  sticker->OnDragEndCB = {stickerSelectMenu, &UI::Playset::StickerSelectMenuController::OnStickerDragEnd};
}

// The same test as in `OnStickerCreated`, so removal is explained just when it works.
bool PlaysetSceneController::ExplainsRemoval() const { return IsTutorialFinished(); }

}  // namespace Vantel::Playset
