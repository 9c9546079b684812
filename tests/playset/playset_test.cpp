/*
 * Gives the playset tests a running app whose data service knows two more playsets. SetUp stores
 * the preferences and the streaming folder before the app starts; StartGarden then starts it and
 * adds the records. Load and Open both go through StartGarden, so a test may begin with any of the
 * three.
 */
#include "playset/playset_test.h"

#include "content/data/data_service_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/graphics/camera.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"

using namespace Vantel::Data;
using namespace Vantel::UI::Common;

void PlaysetTest::SetUp() {
  AppTest::SetUp();
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 19);
  Preferences::SetInt(PlayerPrefKeys::ColorInLinesShownAtLeastOncePrefString, 1);
  Application::SetStreamingFolder(Application::ProgramFolder() / "test-data" / "streaming");
}

PlaysetData& PlaysetTest::StartGarden() {
  // The record doubles as the sign that the app runs. Without this a second call, as from Open by
  // way of Load, would start the app again and add both records twice.
  if (garden) return *garden;
  Start("TEST_Empty");
  Frames(5);
  garden = std::make_shared<PlaysetData>(PlaysetData{.playsetID = kGarden,
                                                     .playsetTemplate = "Garden/World",
                                                     .interactableTemplates = "Garden/Props",
                                                     .isFree = true,
                                                     .StickerScale = 3});
  auto& records = ServiceContainer::GetService<IVantelDataService>()->GetAllPlaysetData();
  // The list shares the record, so what a test changes in the returned data is seen by the app
  // too.
  records.push_back(garden);
  records.push_back(
      std::make_shared<PlaysetData>(PlaysetData{.playsetID = kFar, .playsetTemplate = "World", .HasAddonScene = true}));
  return *garden;
}

void PlaysetTest::Load(std::string_view scene) {
  StartGarden();
  Scenes::Load(scene);
  Frames(3);
}

void PlaysetTest::Open(Controller controller) {
  StartGarden();
  PlaysetNavigationBroadcast message;
  message.prefabId = kGarden;
  // Queued before the scene is loaded, so the message is already waiting when the scene's
  // controller comes up.
  MessagingManagerHelper::Queue(message);
  Load(controller == Controller::OwnScene ? "TEST_Garden" : kPlaysetScene);
  Pass(1.2);
}

void PlaysetTest::BringSticker(std::string_view target) {
  Play(
      fmt::format("tap OpenBook\n wait 0.5\n drag Stickers/*_01 to 126,600 to {} in 0.3 hold 0.2\n wait 1\n tap "
                  "CloseBook\n wait 0.4",
                  target));
}

std::vector<Ref<Vantel::Playset::StickerController>> PlaysetTest::Stickers() {
  return FindComponents<Vantel::Playset::StickerController>();
}

// Reads the save and not the scene, so a sticker appears here only once it has been stored.
SaveUnits PlaysetTest::SavedStickers() { return PlaysetSave::LoadPlayset(kGarden).stickers; }

Vec3 PlaysetTest::CameraPosition() { return Camera::Main()->GetTransform()->LocalPosition(); }
