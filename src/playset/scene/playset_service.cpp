/*
 * Takes the child from a running playset to the painting scene. OpenColouring first spends the
 * CanOpenColoring permit, then saves the playset and closes its open menu. It queues what the way
 * back will need: scene name, camera position, sticker, playset and menu state. Only then are the
 * music chosen and the painting scene shown.
 */
#include "playset/scene/playset_service.h"

#include "content/data/data_service_interface.h"
#include "content/data/playset_save_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"
#include "playset/scene/playset_canvas_controller.h"
#include "ui/navigation/ui_manager_service.h"

namespace Vantel::Playset {

using namespace UI::Common;

namespace {

constexpr char kColoringMusic[] = "coloring_generic";

template <class Message, class Value>
void Queue(Value Message::*field, const Value& value) {
  Message message;
  message.*field = value;
  MessagingManagerHelper::Queue(message);
}

}  // namespace

void PlaysetService::OpenColouring(const std::string& stickerID, MenuState returnMenuState,
                                   const std::optional<PlaysetStickerMenuBroadcast>& stickerMenuMessage) {
  // The exchange reads and clears the flag in one step; UnlockPlaysetService sets it again.
  if (!std::exchange(CanOpenColoring, false)) return;
  SaveOpenPlayset();
  uiCanvasController->CloseOpenMenuImmediately();

  Queue(&SceneNavigationBroadcast::fromScene, Scenes::Active().Name());
  Queue(&CameraPositionBroadcast::cameraPosition, Camera::Main()->GetTransform()->LocalPosition());
  Queue(&ColoringNavigationBroadcast::stickerID, stickerID);
  Queue(&PlaysetNavigationBroadcast::prefabId, playsetPrefabID);
  Queue(&MenuStateBroadcast::targetMenuState, returnMenuState);
  if (stickerMenuMessage) MessagingManagerHelper::Queue(*stickerMenuMessage);

  // A playset without a record or without a music channel gets the general colouring music;
  // otherwise the music is left as it is.
  const auto playset = ServiceContainer::GetService<Data::IVantelDataService>()->GetPlaysetData(playsetPrefabID);
  if (!playset || playset->musicChannel.empty()) {
    ServiceContainer::GetService<IAudioManagementService>()->PlayMusic(kColoringMusic);
  }
  UIManagerService::Instance()->Show(kPaintingScene, UITransition::DefaultCrossFade);
}

void SaveOpenPlayset() {
  // Guarded keeps a failed save from stopping OpenColouring halfway.
  Guarded([] { Data::PlaysetSaveManager::Instance()->SaveCurrentPlayset(); });
}

}  // namespace Vantel::Playset
