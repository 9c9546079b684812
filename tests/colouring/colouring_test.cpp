/*
 * Drives the colouring screen for the tests that derive from it. Open queues the messages that
 * navigation would send and then brings up the scene, Pick changes the tool through the list on
 * the screen, and Manager and Painting reach the painting that is open now.
 */
#include "colouring/colouring_test.h"

#include "app/game_loader.h"
#include "app/types.h"
#include "content/data/data_service_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/canvas/scroll_view.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"

using namespace Vantel::UI::Common;

void ColouringTest::SetUp() {
  AppTest::SetUp();
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 19);
  Preferences::SetInt(PlayerPrefKeys::ColorInLinesShownAtLeastOncePrefString, 1);
}

void ColouringTest::Open(const std::string& stickerID, const std::string& fromScene) {
  // The scene takes its messages as it loads, so their channels must be there before the app starts.
  AddAllTypes(Types());
  GameLoader::InitializeGameLoader();

  ColoringNavigationBroadcast page;
  page.stickerID = stickerID;
  // A page without a record is still sent with its ID, so a test can open one that does not exist.
  if (const auto record = ServiceContainer::GetService<Vantel::Data::IVantelDataService>()->GetStickerData(stickerID))
    page.stickerColoringVO = record->ColoringVOPath();
  MessagingManagerHelper::Queue(page);
  SceneNavigationBroadcast origin;
  origin.fromScene = fromScene;
  MessagingManagerHelper::Queue(origin);
  // Only the first call starts the app, later ones change scenes inside it. They wait until the
  // earlier manager is gone, as Manager() could otherwise still return it.
  if (std::exchange(started, true)) {
    UIManagerService::Instance()->Show(kPaintingScene, UITransition::DefaultCrossFade);
    ASSERT_TRUE(PassUntil([earlier = Manager()] { return !earlier; }));
  } else {
    Start(kPaintingScene);
  }
  Play("wait 0.2");
}

void ColouringTest::Pick(const std::string& tool) {
  if (Manager()->tool.BrushName == tool) return;
  const Ref<ScrollView> list = FindObject("Tools")->GetComponent<ScrollView>();
  // One end of the list is enough: of 12 tools, index 5 scrolls to the top and index 6 to the
  // bottom.
  const bool isInUpperHalf =
      list->content->Object()->FindChild(tool)->SiblingIndex() < list->content->Object()->ChildCount() / 2;
  list->SetNormalizedPosition(isInUpperHalf ? 1 : 0, /*axis=*/1);
  Play("tap Tools/" + tool + "/Icon");
}

Ref<Vantel::Painting::PaintingManager> ColouringTest::Manager() {
  return ServiceContainer::GetService<Vantel::Painting::PaintingManager>();
}

Picture ColouringTest::Painting() { return Manager()->CanvasTexture()->Read(); }
